<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Backup</name>
    <message>
        <location filename="../data/upkeep/Backup.cpp" line="+85"/>
        <source>The collection file %1 could not be read, so no backup was written.</source>
        <translation>Impossibile leggere il file della collezione %1: non è stato scritto alcun backup.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough room on the disk for the backup %1.</source>
        <translation>Spazio su disco insufficiente per il backup %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup %1 cannot be written there: the folder is read-only or does not exist. Choose another place.</source>
        <translation>Impossibile scrivere il backup %1 in quella posizione: la cartella è di sola lettura o non esiste. Scegli un&apos;altra posizione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Il file della collezione %1 è bloccato da un altro programma. Chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup %1 could not be written.</source>
        <translation>Impossibile scrivere il backup %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>The backup %1 did not hold what the collection %2 holds, so it was not kept. Try again.

(%3)</source>
        <translation>Il backup %1 non conteneva quanto contiene la collezione %2, quindi non è stato conservato. Riprova.

(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be written to the disk.

(%2)</source>
        <translation>Impossibile scrivere il backup %1 sul disco.

(%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup could not be given the name %1.

(%2)</source>
        <translation>Impossibile assegnare al backup il nome %1.

(%2)</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <location filename="../data/collection/Barcode.cpp" line="+125"/>
        <source>The Barcode &quot;%1&quot; is not a UPC-A (12 digits) or EAN-13 (13 digits), with or without its 2- or 5-digit add-on.</source>
        <translation>Il codice a barre &quot;%1&quot; non è un UPC-A (12 cifre) né un EAN-13 (13 cifre), con o senza il suo codice aggiuntivo di 2 o 5 cifre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Barcode &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>Il codice a barre &quot;%1&quot; ha una cifra di controllo errata: una delle sue cifre è stata digitata male.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cover month: %1</source>
        <translation>Mese di copertina: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue %1, cover %2, printing %3</source>
        <translation>Numero %1, copertina %2, stampa %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The ISBN &quot;%1&quot; is not an ISBN-10 (10 digits, the last perhaps X) or an ISBN-13 (13 digits from 978 or 979).</source>
        <translation>L&apos;ISBN &quot;%1&quot; non è un ISBN-10 (10 cifre, l&apos;ultima eventualmente X) né un ISBN-13 (13 cifre che iniziano con 978 o 979).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ISBN &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>L&apos;ISBN &quot;%1&quot; ha una cifra di controllo errata: una delle sue cifre è stata digitata male.</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <location filename="../data/collection/Checklist.cpp" line="+45"/>
        <source> (vol. </source>
        <translation> (vol. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Owned</source>
        <translation>Posseduto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <location filename="../data/collection/CollectionCheck.cpp" line="+38"/>
        <source>If it holds comics, they can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Se contiene fumetti, puoi portarli in una collezione con File &gt; Importa fumetti...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The file &quot;%1&quot; is empty: it is not a database and holds no comics.</source>
        <translation>Il file &quot;%1&quot; è vuoto: non è un database e non contiene fumetti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is a spreadsheet or another office document, not a database. Comics saved from it as comma-separated values (CSV) can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Il file &quot;%1&quot; è un foglio di calcolo o un altro documento d&apos;ufficio, non un database. I fumetti salvati da esso come valori separati da virgola (CSV) possono essere portati in una collezione con File &gt; Importa fumetti...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; is not a database: it is neither an SQLite nor an Access database.</source>
        <translation>Il file &quot;%1&quot; non è un database: non è né un database SQLite né un database Access.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is not a database but a text file of comma-separated values (CSV).</source>
        <translation>Il file &quot;%1&quot; non è un database, ma un file di testo di valori separati da virgola (CSV).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is a text file, not a database.</source>
        <translation>Il file &quot;%1&quot; è un file di testo, non un database.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The collection &quot;%1&quot; could not be opened: it is a folder, not a file.</source>
        <translation>Impossibile aprire la collezione &quot;%1&quot;: è una cartella, non un file.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file &quot;%1&quot; is an Access database, but not a comic collection: it has no COMICS table.</source>
        <translation>Il file &quot;%1&quot; è un database Access, ma non una collezione di fumetti: non ha la tabella COMICS.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is an SQLite database, but not a comic collection: it has no COMICS table.</source>
        <translation>Il file &quot;%1&quot; è un database SQLite, ma non una collezione di fumetti: non ha la tabella COMICS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds no tables at all.</source>
        <translation>Non contiene alcuna tabella.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altra</numerusform>
            <numerusform>%1 e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its tables are %1.</source>
        <translation>Le sue tabelle sono: %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the column %2.</source>
        <translation>Il file &quot;%1&quot; non è una collezione di fumetti che Pulpora può aprire: nella sua tabella COMICS manca la colonna %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the columns %2.</source>
        <translation>Il file &quot;%1&quot; non è una collezione di fumetti che Pulpora può aprire: nella sua tabella COMICS mancano le colonne %2.</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="+19"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters</source>
        <translation>Personaggi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../data/collection/WantList.h" line="+29"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Titolo saga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Parti totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Prezzo copertina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Near Mint</source>
        <translation>Near Mint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inked By</source>
        <translation>Chine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Matite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Testi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checker</source>
        <translation>Controllato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Price</source>
        <translation>Prezzo d&apos;acquisto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Label</source>
        <translation>Numero stampato</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Date</source>
        <translation>Data acquisto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seller</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Collocazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed</source>
        <translation>Firmato da</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numero GCD</translation>
    </message>
    <message>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issues</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wanted Grade</source>
        <translation>Stato cercato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Price</source>
        <translation>Prezzo max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Added</source>
        <translation>Aggiunto il</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Trovato il</translation>
    </message>
</context>
<context>
    <name>ComicImport</name>
    <message>
        <location filename="../data/transfer/ComicImport.cpp" line="+129"/>
        <source>not an amount of money</source>
        <translation>non è un importo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+111"/>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>the file %1 ends inside a character: its last byte was replaced with �</source>
        <translation>il file %1 termina a metà di un carattere: il suo ultimo byte è stato sostituito con �</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file %1 ends inside a character: its last %2 bytes were replaced with �</source>
        <translation>il file %1 termina a metà di un carattere: i suoi ultimi %2 byte sono stati sostituiti con �</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a byte that is not UTF-8 was replaced with �</source>
        <translation>un byte non UTF-8 è stato sostituito con �</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes that are not UTF-8 were replaced with �</source>
        <translation>%1 byte non UTF-8 sono stati sostituiti con �</translation>
    </message>
    <message>
        <location line="+133"/>
        <location line="+28"/>
        <source>%1: kept in the Note</source>
        <translation>%1: conservato nella colonna Note</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>%1 is already set by another column</source>
        <translation>%1 è già impostato da un&apos;altra colonna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a number: kept as the Issue Label, with no Issue</source>
        <translation>non è un numero: conservato in Issue Label, senza Issue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain number: kept as the Issue Label, with Issue %1</source>
        <translation>non è un numero semplice: conservato in Issue Label, con Issue %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>not an ID: the comic gets a new one</source>
        <translation>non è un ID: il fumetto ne riceve uno nuovo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>not a date</source>
        <translation>non è una data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a month alone: stored as its first day, %1</source>
        <translation>solo un mese: salvato come primo giorno, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a year alone: stored as 1 January, %1</source>
        <translation>solo un anno: salvato come 1° gennaio, %1</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 #%2</source>
        <translation>%1 #%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No column of %1 is matched to the title (Comic).</source>
        <translation>Nessuna colonna di %1 è associata al titolo (Comic).</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>covers are not read by this import</source>
        <translation>questa importazione non legge le copertine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no cover was set: %1</source>
        <translation>nessuna copertina impostata: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no title</source>
        <translation>nessun titolo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>skipped: the collection already holds this title and issue (ID %1)</source>
        <translation>saltato: la collezione contiene già questo titolo e numero (ID %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>updated: the collection&apos;s comic of this title and issue (ID %1)</source>
        <translation>aggiornato: il fumetto della collezione con questo titolo e numero (ID %1)</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+7"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The import was cancelled: the collection is as it was.</source>
        <translation>L&apos;importazione è stata annullata: la collezione è rimasta com&apos;era.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows read: %1</source>
        <translation>Righe lette: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added: %1</source>
        <translation>Aggiunti: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated: %1</source>
        <translation>Aggiornati: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped, already in the collection: %1</source>
        <translation>Saltati, già nella collezione: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issues that are not plain numbers, kept as the Issue Label: %1</source>
        <translation>Numeri non semplici, conservati in Issue Label: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dates of a month or a year alone, stored as its first day: %1</source>
        <translation>Date di un solo mese o anno, salvate come primo giorno: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Covers set: %1</source>
        <translation>Copertine impostate: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes on rows and cells: %1</source>
        <translation>Note su righe e celle: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+39"/>
        <source>the collection %1 is locked by another program.</source>
        <translation>la collezione %1 è bloccata da un altro programma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 cannot be written.</source>
        <translation>impossibile scrivere nella collezione %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full; the collection %1 is as it was.</source>
        <translation>il disco è pieno; la collezione %1 è rimasta com&apos;era.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable collection; open it in Pulpora to repair it.</source>
        <translation>%1 non è una collezione leggibile; aprila in Pulpora per ripararla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 could not be used (%2).</source>
        <translation>impossibile usare la collezione %1 (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection %1 is in the older format; open it in Pulpora once to convert it.</source>
        <translation>la collezione %1 è nel formato precedente; aprila una volta in Pulpora per convertirla.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--map &quot;%1&quot;: the file %2 has no column headed &quot;%3&quot;.</source>
        <translation>--map &quot;%1&quot;: il file %2 non ha una colonna con intestazione &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file %1 does not exist.</source>
        <translation>il file %1 non esiste.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>there is no collection at %1.</source>
        <translation>non esiste una collezione in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n rows<byte value="xd"/></source>
        <translation type="vanished">
            <numerusform>Lettura di %1: %2 di %n riga<byte value="xd"/></numerusform>
            <numerusform>Lettura di %1: %2 di %n righe<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Exported %n comics to %1.</source>
        <translation>
            <numerusform>Esportato %n fumetto in %1.</numerusform>
            <numerusform>Esportati %n fumetti in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no Grand Comics Database file is chosen; give one with --gcd FILE.</source>
        <translation>nessun file del Grand Comics Database scelto; indicane uno con --gcd FILE.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the Grand Comics Database file %1 could not be read (%2).</source>
        <translation>impossibile leggere il file del Grand Comics Database %1 (%2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lists these options.</source>
        <translation>Elenca queste opzioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <source>FILE.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sends the --import file&apos;s column of that header to a column of the collection, named as in the file the program exports or as its box is captioned (&quot;Cost Basis=Purchase Price&quot;). Give it once for each column.</source>
        <translation>Invia la colonna del file di --import con quell&apos;intestazione a una colonna della collezione, indicata con il nome che ha nei file esportati dal programma o con la didascalia della sua casella (&quot;Cost Basis=Purchase Price&quot;). Ripetila per ogni colonna.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HEADER=COLUMN</source>
        <translation>INTESTAZIONE=COLONNA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the --import does with a comic of the title and issue of one already in the collection: skip it (the default), add it as another copy, or update the comic there with the row&apos;s cells that are not empty.</source>
        <translation>Che cosa fa --import con un fumetto dello stesso titolo e numero di uno già presente nella collezione: lo salta (predefinito), lo aggiunge come ulteriore copia o aggiorna quello presente con le celle non vuote della riga.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip|add|update</source>
        <translation>skip|add|update</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How the characters of the --import file are written, utf-8 or windows-1252, in place of the one the file is found to use.</source>
        <translation>La codifica dei caratteri del file di --import, utf-8 o windows-1252, al posto di quella rilevata nel file.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Reading %1: %2%<byte value="xd"/></source>
        <translation>Lettura di %1: %2%</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Adds the comics of a CSV file or of a workbook&apos;s sheet (.xlsx or .ods) to the collection, its columns matched by their names; comics already there are skipped unless --duplicates says otherwise. No window opens.</source>
        <translation>Aggiunge alla collezione i fumetti di un file CSV o di un foglio di una cartella di lavoro (.xlsx o .ods), associandone le colonne per nome; i fumetti già presenti vengono saltati, salvo diversa indicazione di --duplicates. Non apre alcuna finestra.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sheet of the --import workbook whose rows are read, in place of its first.</source>
        <translation>Il foglio della cartella di lavoro di --import di cui leggere le righe, al posto del primo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every comic of the collection, in title order, to a CSV file, or to an Excel workbook when the name ends in .xlsx. No window opens.</source>
        <translation>Scrive tutti i fumetti della collezione, in ordine di titolo, in un file CSV, oppure in una cartella di lavoro Excel se il nome termina con .xlsx. Non apre alcuna finestra.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the Grand Comics Database&apos;s issues that a title and issue, a barcode or an ISBN names, best first, one a line: the GCD issue ID, series, years, publisher, issue, variant, date and price, separated by tabs. Exits with 0 when it found some, 1 when none. No window opens.</source>
        <translation>Stampa i numeri del Grand Comics Database indicati da un titolo e numero, un codice a barre o un ISBN, dal più pertinente, uno per riga: ID del numero GCD, serie, anni, editore, numero, variant, data e prezzo, separati da tabulazioni. Esce con 0 se ne ha trovati, con 1 se non ne ha trovati. Non apre alcuna finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Grand Comics Database file (or its .zip) for --lookup, in place of the one chosen in the window.</source>
        <translation>Il file del Grand Comics Database (o il suo .zip) per --lookup, al posto di quello scelto nella finestra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection to use in place of the one beside the program or in your data folder.</source>
        <translation>La collezione da usare al posto di quella accanto al programma o nella tua cartella dei dati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PATH</source>
        <translation>PERCORSO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulpora catalogues a comic-book collection. With no options it opens its window on the collection beside the program, else on the one in your data folder.</source>
        <translation>Pulpora cataloga una collezione di fumetti. Senza opzioni apre la sua finestra sulla collezione accanto al programma, altrimenti su quella nella tua cartella dei dati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The collection to open, as with --collection.</source>
        <translation>La collezione da aprire, come con --collection.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argomento imprevisto &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--gcd goes with --lookup TEXT (see --help).</source>
        <translation>--gcd va usato con --lookup TESTO (vedi --help).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one of --import FILE.csv or --export FILE.csv (see --help).</source>
        <translation>indica --import FILE.csv oppure --export FILE.csv (vedi --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--encoding takes utf-8 or windows-1252, not &quot;%1&quot; (see --help).</source>
        <translation>--encoding accetta utf-8 o windows-1252, non &quot;%1&quot; (vedi --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--encoding goes with --import FILE.csv (see --help).</source>
        <translation>--encoding va usato con --import FILE.csv (vedi --help).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--map takes HEADER=COLUMN, not &quot;%1&quot; (see --help).</source>
        <translation>--map accetta INTESTAZIONE=COLONNA, non &quot;%1&quot; (vedi --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--map &quot;%1&quot;: the collection has no column &quot;%2&quot; (see --help).</source>
        <translation>--map &quot;%1&quot;: la collezione non ha la colonna &quot;%2&quot; (vedi --help).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--map goes with --import FILE.csv (see --help).</source>
        <translation>--map va usato con --import FILE.csv (vedi --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--duplicates takes skip, add or update, not &quot;%1&quot; (see --help).</source>
        <translation>--duplicates accetta skip, add o update, non &quot;%1&quot; (vedi --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duplicates goes with --import FILE.csv (see --help).</source>
        <translation>--duplicates va usato con --import FILE.csv (vedi --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet goes with --import FILE.xlsx (see --help).</source>
        <translation>--sheet va usato con --import FILE.xlsx (vedi --help).</translation>
    </message>
</context>
<context>
    <name>CopyNames</name>
    <message>
        <location filename="../data/collection/CopyNames.cpp" line="+28"/>
        <source>printing %1</source>
        <translation>stampa %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st printing</source>
        <translation>%1ª stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd printing</source>
        <translation>%1ª stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd printing</source>
        <translation>%1ª stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th printing</source>
        <translation>%1ª stampa</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n copies</source>
        <translation>
            <numerusform>%n copia</numerusform>
            <numerusform>%n copie</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>variant %1</source>
        <translation>variant %1</translation>
    </message>
</context>
<context>
    <name>CoverImage</name>
    <message>
        <location filename="../widgets/CoverImage.cpp" line="+48"/>
        <source>%1 is %2 MB; a cover may be at most %3 MB. Choose a smaller image, or save this one at a lower quality first.</source>
        <translation>%1 è di %2 MB; una copertina può essere al massimo di %3 MB. Scegli un&apos;immagine più piccola, oppure prima salva questa con una qualità inferiore.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &quot;%1&quot;</source>
        <translation>Il file &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 non è leggibile: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a JPEG, PNG or WebP image, so it cannot be a cover.</source>
        <translation>%1 non è un&apos;immagine JPEG, PNG o WebP, quindi non può essere una copertina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a %2 image, which this system cannot read: install Qt&apos;s image format plugins (qt6-image-formats-plugins).</source>
        <translation>%1 è un&apos;immagine %2, che questo sistema non sa leggere: installa i plugin dei formati immagine di Qt (qt6-image-formats-plugins).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 × %3 pixels; a cover may have at most %4 million pixels. Scale it down first.</source>
        <translation>%1 misura %2 × %3 pixel; una copertina può avere al massimo %4 milioni di pixel. Prima riducila.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a %2 image that cannot be decoded: it may be damaged or cut short.

(%3)</source>
        <translation>%1 è un&apos;immagine %2 che non è possibile decodificare: potrebbe essere danneggiata o troncata.

(%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a JPEG image that is cut short: its end is missing, so part of the picture would be grey. Copy or save it again from where it came from.</source>
        <translation>%1 è un&apos;immagine JPEG troncata: ne manca la fine, quindi parte dell&apos;immagine risulterebbe grigia. Copiala o salvala di nuovo dalla sua origine.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 holds no picture.</source>
        <translation>%1 non contiene alcuna immagine.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../data/transfer/Csv.cpp" line="+139"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the quote that opens the field at %1 is not closed within %2 lines and 1 MB, so that field would take in the rows after it. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la virgoletta che apre il campo in %1 non viene chiusa entro %2 righe e 1 MB, quindi quel campo includerebbe le righe successive. Aggiungi la virgoletta di chiusura dove finisce il campo, o rimuovi quella di troppo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field at %1 holds more than 1 MB, far more than any cell of a comic.</source>
        <translation>il campo in %1 contiene più di 1 MB, molto più di qualsiasi cella di un fumetto.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the quote that opens the field at %1 is closed only %2 lines further on, so that field would take in the rows between. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la virgoletta che apre il campo in %1 viene chiusa solo %2 righe più avanti, quindi quel campo includerebbe le righe intermedie. Aggiungi la virgoletta di chiusura dove finisce il campo, o rimuovi quella di troppo.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the quote that opens the field at %1 is never closed, so that field would take in the rest of the file. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la virgoletta che apre il campo in %1 non viene mai chiusa, quindi quel campo includerebbe tutto il resto del file. Aggiungi la virgoletta di chiusura dove finisce il campo, o rimuovi quella di troppo.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <location filename="../data/transfer/CsvExport.cpp" line="+301"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The covers could not be put in the folder %1 (%2).</source>
        <translation>Impossibile mettere le copertine nella cartella %1 (%2).</translation>
    </message>
    <message>
        <location line="-133"/>
        <source> covers</source>
        <translation> - copertine</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The covers cannot be written to the folder %1: a file has that name.</source>
        <translation>Impossibile scrivere le copertine nella cartella %1: esiste un file con quel nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 for the covers could not be made (%2).</source>
        <translation>Impossibile creare la cartella %1 per le copertine (%2).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The cover %1 could not be written (%2).</source>
        <translation>Impossibile scrivere la copertina %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFailure</name>
    <message>
        <location filename="../main_window/DatabaseFailure.cpp" line="+26"/>
        <source>The collection file &quot;%1&quot; is locked by another program.</source>
        <translation>Il file della collezione &quot;%1&quot; è bloccato da un altro programma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds the collection file &quot;%1&quot; is full.</source>
        <translation>Il disco che contiene il file della collezione &quot;%1&quot; è pieno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database engine reported a failure on the collection file &quot;%1&quot;.</source>
        <translation>Il motore del database ha segnalato un errore sul file della collezione &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Dialect</name>
    <message>
        <location filename="../data/engine/Dialect.cpp" line="+72"/>
        <source>The pattern &quot;%1&quot; is not valid: %2</source>
        <translation>Il modello &quot;%1&quot; non è valido: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the &quot;[&quot; at character %1 has no &quot;]&quot; to close its list. To look for a &quot;[&quot; itself, write &quot;[[]&quot;.</source>
        <translation>la &quot;[&quot; al carattere %1 non ha una &quot;]&quot; che chiuda il suo elenco. Per cercare proprio una &quot;[&quot;, scrivi &quot;[[]&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the range &quot;%1&quot; runs backwards. Write it as &quot;%2&quot;.</source>
        <translation>l&apos;intervallo &quot;%1&quot; è al contrario. Scrivilo come &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="+71"/>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>File CSV (*.csv *.txt *.tsv);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spreadsheets (*.csv *.txt *.tsv *.xlsx *.ods);;CSV files (*.csv *.txt *.tsv);;Workbooks (*.xlsx *.ods);;All files (*)</source>
        <translation>Fogli di calcolo (*.csv *.txt *.tsv *.xlsx *.ods);;File CSV (*.csv *.txt *.tsv);;Cartelle di lavoro (*.xlsx *.ods);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../data/collection/Formats.cpp" line="+193"/>
        <source>&quot;%1&quot; is too large an amount: amounts run from -$922,337,203,685,477.5808 to $922,337,203,685,477.5807.</source>
        <translation>&quot;%1&quot; è un importo troppo grande: gli importi vanno da -$922,337,203,685,477.5808 a $922,337,203,685,477.5807.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; has more digits than an amount keeps: fifteen at most, counted from the first that is not zero.</source>
        <translation>&quot;%1&quot; ha più cifre di quante ne conservi un importo: al massimo quindici, contate dalla prima diversa da zero.</translation>
    </message>
    <message>
        <location line="+327"/>
        <location line="+43"/>
        <source>&quot;%1&quot; is not an amount of money.</source>
        <translation>&quot;%1&quot; non è un importo.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; non è un numero.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; non è una data.</translation>
    </message>
</context>
<context>
    <name>GcdFile</name>
    <message>
        <location filename="../data/gcd/GcdFile.cpp" line="+63"/>
        <source>There is no file %1.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a database, so not a Grand Comics Database file.</source>
        <translation>%1 non è un database, quindi non è un file del Grand Comics Database.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a Grand Comics Database file that Pulpora reads: it lacks %2. The file was not changed.</source>
        <translation>%1 non è un file del Grand Comics Database leggibile da Pulpora: manca %2. Il file non è stato modificato.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The archive %1 cannot be read.</source>
        <translation>Impossibile leggere l&apos;archivio %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The archive %1 holds more than one database file; unpack the one to use and choose it.</source>
        <translation>L&apos;archivio %1 contiene più di un file di database; estrai quello da usare e sceglilo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 holds no .db or .sqlite file.</source>
        <translation>L&apos;archivio %1 non contiene alcun file .db o .sqlite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The archive %1 could not be unpacked into %2.</source>
        <translation>Impossibile estrarre l&apos;archivio %1 in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking %1</source>
        <translation>Estrazione di %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 is damaged; nothing was unpacked.</source>
        <translation>L&apos;archivio %1 è danneggiato; non è stato estratto nulla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1 could not be written (%2); nothing was unpacked.</source>
        <translation>Impossibile scrivere %1 (%2); non è stato estratto nulla.</translation>
    </message>
</context>
<context>
    <name>GcdIndex</name>
    <message>
        <location filename="../data/gcd/GcdIndex.cpp" line="+114"/>
        <source>Checking %1</source>
        <translation>Verifica di %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+102"/>
        <source>The look-up index %1 could not be written (%2).</source>
        <translation>Impossibile scrivere l&apos;indice di ricerca %1 (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Indexing %1</source>
        <translation>Indicizzazione di %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Finishing the look-up index</source>
        <translation>Completamento dell&apos;indice di ricerca</translation>
    </message>
</context>
<context>
    <name>GcdLookup</name>
    <message>
        <location filename="../data/gcd/GcdLookup.cpp" line="+98"/>
        <source>The look-up index %1 cannot be read; choose the Grand Comics Database file again to build it.</source>
        <translation>Impossibile leggere l&apos;indice di ricerca %1; scegli di nuovo il file del Grand Comics Database per ricrearlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Grand Comics Database file %1 cannot be read.</source>
        <translation>Impossibile leggere il file del Grand Comics Database %1.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The issue %1 is not in the Grand Comics Database file %2.</source>
        <translation>Il numero %1 non è presente nel file del Grand Comics Database %2.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Comic data from the Grand Comics Database (comics.org), CC BY-SA 4.0</source>
        <translation>Dati dei fumetti dal Grand Comics Database (comics.org), CC BY-SA 4.0</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="+35"/>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Near Mint</source>
        <translation>Near Mint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Fine</source>
        <translation>Very Fine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Good</source>
        <translation>Very Good</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fair</source>
        <translation>Fair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Poor</source>
        <translation>Very Poor</translation>
    </message>
</context>
<context>
    <name>JetImport</name>
    <message>
        <location filename="../data/transfer/JetImport.cpp" line="+47"/>
        <source>The file &quot;%1&quot; is damaged: %2.</source>
        <translation>Il file &quot;%1&quot; è danneggiato: %2.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>its list of tables cannot be read</source>
        <translation>non è possibile leggere il suo elenco di tabelle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The column &quot;%1&quot; of the table %2 in &quot;%3&quot; holds neither text, numbers nor dates, so it cannot be converted.</source>
        <translation>La colonna &quot;%1&quot; della tabella %2 in &quot;%3&quot; non contiene né testo, né numeri, né date, quindi non può essere convertita.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the value of &quot;%1&quot; in row %2 of the table %3 cannot be read</source>
        <translation>non è possibile leggere il valore di &quot;%1&quot; nella riga %2 della tabella %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its table %1 holds %2 rows, but only %3 can be read</source>
        <translation>la sua tabella %1 contiene %2 righe, ma se ne possono leggere solo %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+5"/>
        <source>it cannot be read as an Access database</source>
        <translation>non può essere letto come database Access</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>it is cut short</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its table %1 cannot be read</source>
        <translation>non è possibile leggere la sua tabella %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The converted collection failed its check (%1; %2 of %3 comics, %4 of %5 aliases).</source>
        <translation>La collezione convertita non ha superato la verifica (%1; %2 di %3 fumetti, %4 di %5 alias).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file &quot;%1&quot; is in the way of keeping the original.</source>
        <translation>Il file &quot;%1&quot; impedisce di conservare l&apos;originale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The original could not be kept as &quot;%1&quot; (%2).</source>
        <translation>Impossibile conservare l&apos;originale come &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Access 2007 format</source>
        <translation>formato Access 2007</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet format</source>
        <translation>formato Jet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection cannot be written in the folder &quot;%1&quot; (%2).</source>
        <translation>Impossibile scrivere la collezione convertita nella cartella &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The comics of &quot;%1&quot; could not be written into the converted collection (%2).</source>
        <translation>Impossibile scrivere i fumetti di &quot;%1&quot; nella collezione convertita (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection could not take the name &quot;%1&quot; (%2).</source>
        <translation>Impossibile assegnare alla collezione convertita il nome &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>KnownExports</name>
    <message>
        <location filename="../data/transfer/KnownExports.cpp" line="+208"/>
        <source>Recognized: an export of %1</source>
        <translation>Riconosciuto: esportazione di %1</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../data/upkeep/Maintenance.cpp" line="+54"/>
        <source>The collection %1 was not changed.</source>
        <translation>La collezione %1 non è stata modificata.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Il file della collezione %1 è bloccato da un altro programma. Chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough room on the disk for the work file beside %1. Free some space and try again.</source>
        <translation>Spazio su disco insufficiente per il file di lavoro accanto a %1. Libera un po&apos; di spazio e riprova.</translation>
    </message>
    <message>
        <source>The file %1 is not a collection database, so it cannot be %2.</source>
        <translation type="vanished">Il file %1 non è un database di collezione: operazione non possibile (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 is damaged, so it cannot be compacted. Repair it with File &gt; Repair Database first.</source>
        <translation>Il file della collezione %1 è danneggiato, quindi non può essere compattato. Prima riparalo con File &gt; Ripara database.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection file %1 is damaged beyond repair: its list of tables cannot be read. Restore it from a backup.</source>
        <translation>Il file della collezione %1 è danneggiato in modo irreparabile: non è possibile leggere il suo elenco di tabelle. Ripristinalo da un backup.</translation>
    </message>
    <message>
        <source>The collection file %1 could not be %2.</source>
        <translation type="vanished">Operazione non riuscita sul file della collezione %1 (%2).</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The file %1 is not a collection database, so it cannot be compacted.</source>
        <translation>Il file %1 non è un database di collezione, quindi non può essere compattato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a collection database, so it cannot be repaired.</source>
        <translation>Il file %1 non è un database di collezione, quindi non può essere riparato.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 could not be compacted.</source>
        <translation>Impossibile compattare il file della collezione %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 could not be repaired.</source>
        <translation>Impossibile riparare il file della collezione %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A file %1 is already there and could not be moved aside. It may hold a copy of the collection, so it was left alone: move or delete it, then try again.</source>
        <translation>Esiste già un file %1 e non è stato possibile spostarlo. Potrebbe contenere una copia della collezione, quindi è stato lasciato com&apos;è: spostalo o eliminalo, poi riprova.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The work file %1 could not be created.</source>
        <translation>Impossibile creare il file di lavoro %1.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>A work file %1 was left by a compaction or repair that did not finish. It is not the same as the collection and may hold something you need, so it was kept as %2.</source>
        <translation>Un file di lavoro %1 è rimasto da una compattazione o una riparazione non terminata. Non è uguale alla collezione e potrebbe contenere qualcosa che ti serve, quindi è stato conservato come %2.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The new copy of %1 failed its integrity check, so it was discarded.</source>
        <translation>La nuova copia di %1 non ha superato la verifica di integrità, quindi è stata scartata.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The new copy of %1 held %2 rows of %3 instead of %4, so it was discarded.</source>
        <translation>La nuova copia di %1 conteneva %2 righe di %3 invece di %4, quindi è stata scartata.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>comics</source>
        <translation>fumetti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aliases</source>
        <translation>alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>covers</source>
        <translation>copertine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>want list entries</source>
        <translation>voci della mancolista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rows of %1</source>
        <translation>righe di %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 could be read.</source>
        <translation>Nessuna riga leggibile (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 up to ID %2 could not be read.</source>
        <translation>%1 fino all&apos;ID %2: illeggibili.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from ID %2 on could not be read.</source>
        <translation>%1 dall&apos;ID %2 in poi: illeggibili.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 with ID %2 could not be read.</source>
        <translation>%1 con ID %2: illeggibili.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 with IDs %2 to %3 could not be read.</source>
        <translation>%1 con ID da %2 a %3: illeggibili.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no rows</source>
        <translation>nessuna riga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 was damaged. It was rebuilt from every row that could still be read, with its indexes made anew: %2 were kept.</source>
        <translation>Il file della collezione %1 era danneggiato. È stato ricostruito da tutte le righe ancora leggibili, con gli indici creati da zero: sono stati conservati %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Left out, for their definitions are not Pulpora&apos;s own and could not be made safely: %1.</source>
        <translation> Esclusi, perché le loro definizioni non sono quelle di Pulpora e non era possibile crearli in sicurezza: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Nothing was lost.</source>
        <translation> Non è andato perso nulla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The damaged file was kept as %1.</source>
        <translation> Il file danneggiato è stato conservato come %1.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The collection file %1 is sound; nothing needed repair.</source>
        <translation>Il file della collezione %1 è integro; non serviva alcuna riparazione.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The damaged file could not be kept as %1, so the repair was not put in its place.</source>
        <translation>Impossibile conservare il file danneggiato come %1, quindi la riparazione non lo ha sostituito.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../widgets/Messages.cpp" line="+88"/>
        <source>%1 can show only %2 of the %3 characters of its stored value, and it has been changed. Saving keeps only what it holds now: %4 characters, &quot;%5&quot;. The rest of the stored value is lost.

Save the shortened value, or go back to it?</source>
        <translation>%1 può mostrare solo %2 dei %3 caratteri del valore memorizzato, ed è stata modificata. Salvando si conserva solo ciò che contiene ora: %4 caratteri, &quot;%5&quot;. Il resto del valore memorizzato va perso.

Salvare il valore accorciato o tornare a quello originale?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Shortened</source>
        <translation>&amp;Salva accorciato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Go Back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <location filename="../data/files/PartFiles.cpp" line="+80"/>
        <source>no free name</source>
        <translation>nessun nome libero</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="-44"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="-119"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue Date</source>
        <translation>Data uscita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personaggi presenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Titolo saga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Parti totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Prezzo copertina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near Mint Value</source>
        <translation>Valore Near Mint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Chine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penciled By</source>
        <translation>Matite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written By</source>
        <translation>Testi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price</source>
        <translation>Prezzo d&apos;acquisto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Numero stampato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Purchase Date</source>
        <translation>Data acquisto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seller</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Collocazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed By</source>
        <translation>Firmato da</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numero GCD</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../data/collection/RecordSource.cpp" line="+114"/>
        <source>The record source &quot;%1&quot; has no ID column.</source>
        <translation>L&apos;origine dei record &quot;%1&quot; non ha una colonna ID.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No collection is open.</source>
        <translation>Nessuna collezione aperta.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The record is not being edited.</source>
        <translation>Il record non è in modifica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field cannot be changed.</source>
        <translation>Il campo non può essere modificato.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no current record.</source>
        <translation>Nessun record corrente.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The record was deleted by another window.</source>
        <translation>Il record è stato eliminato da un&apos;altra finestra.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../data/files/RegularFile.cpp" line="+22"/>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a named pipe (FIFO)</source>
        <translation>una pipe con nome (FIFO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a special file</source>
        <translation>un file speciale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a link to %1, which is %2, not a regular file</source>
        <translation>è un collegamento a %1, che è %2, non un file normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <location filename="../side_windows/ReportEngine.cpp" line="+45"/>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>The report template &quot;%1&quot; names the field &quot;%2&quot; at %3, but the record source &quot;%4&quot; has no such field.</source>
        <translation>Il modello di report &quot;%1&quot; indica il campo &quot;%2&quot; in %3, ma l&apos;origine dei record &quot;%4&quot; non ha questo campo.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>Il database &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report template &quot;%1&quot; reads the record source &quot;%2&quot; at %3, but the database &quot;%4&quot; has no table or saved view of that name.</source>
        <translation>Il modello di report &quot;%1&quot; legge l&apos;origine dei record &quot;%2&quot; in %3, ma il database &quot;%4&quot; non ha alcuna tabella o vista salvata con quel nome.</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+62"/>
        <source>The database &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere il database &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The report template &quot;%1&quot; sums the field &quot;%2&quot; at %3, but that field holds text.</source>
        <translation>Il modello di report &quot;%1&quot; somma il campo &quot;%2&quot; in %3, ma quel campo contiene testo.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report template &quot;%1&quot; does not fit on the page: its bands need %2 in of the %3 in between the margins.</source>
        <translation>Il modello di report &quot;%1&quot; non entra nella pagina: le sue bande richiedono %2 pollici dei %3 disponibili tra i margini.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation>Impossibile inviare il report alla stampante &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The printer stopped at page %1 of the report.</source>
        <translation>La stampante si è fermata alla pagina %1 del report.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>(too large)</source>
        <translation>(troppo grande)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The report template &quot;%1&quot; does not exist.</source>
        <translation>Il modello di report &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The report template &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere il modello di report &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; is not a report template (%2: %3).</source>
        <translation>Il file &quot;%1&quot; non è un modello di report (%2: %3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report template &quot;%1&quot; has an error at %2: %3.</source>
        <translation>Il modello di report &quot;%1&quot; contiene un errore in %2: %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The report template &quot;%1&quot; names no database.</source>
        <translation>Il modello di report &quot;%1&quot; non indica alcun database.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <location filename="../side_windows/ReportTemplate.cpp" line="+54"/>
        <source>a &quot;}&quot; closes nothing (write &quot;}}&quot; for a brace)</source>
        <translation>una &quot;}&quot; non chiude nulla (scrivi &quot;}}&quot; per una graffa)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a &quot;{&quot; is never closed (write &quot;{{&quot; for a brace)</source>
        <translation>una &quot;{&quot; non viene mai chiusa (scrivi &quot;{{&quot; per una graffa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;{%1}&quot; is not one of {page}, {pages} and {date}</source>
        <translation>&quot;{%1}&quot; non è tra {page}, {pages} e {date}</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>text &quot;%1&quot; is out of place here</source>
        <translation>il testo &quot;%1&quot; qui è fuori posto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 holds no elements</source>
        <translation>%1 non può contenere elementi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no attribute &quot;%2&quot;</source>
        <translation>%1 non ha l&apos;attributo &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 needs a &quot;%2&quot;</source>
        <translation>%1 richiede l&apos;attributo &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot; is &quot;%3&quot;, not a length such as &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; or &quot;1cm&quot;</source>
        <translation>%1 &quot;%2&quot; è &quot;%3&quot;, non una lunghezza come &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; o &quot;1cm&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; is longer than 100 inches</source>
        <translation>%1 &quot;%2&quot; supera i 100 pollici</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; must be a number from %3 to %4</source>
        <translation>%1 &quot;%2&quot; deve essere un numero da %3 a %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 &quot;%2&quot; must be &quot;yes&quot; or &quot;no&quot;</source>
        <translation>%1 &quot;%2&quot; deve essere &quot;yes&quot; o &quot;no&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 names no font</source>
        <translation>%1 non indica alcun tipo di carattere</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>its first element is %1, not &lt;report&gt;</source>
        <translation>il suo primo elemento è %1, non &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds no elements</source>
        <translation>non contiene alcun elemento</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+105"/>
        <source>the report has a second %1</source>
        <translation>il report ha un secondo %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>%1 is not an element of a report</source>
        <translation>%1 non è un elemento di un report</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the report has no &lt;data&gt; naming its record source</source>
        <translation>il report non ha un &lt;data&gt; che indichi la sua origine dei record</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a paper size such as &quot;Letter&quot;, &quot;Legal&quot; or &quot;A4&quot;</source>
        <translation>&quot;%1&quot; non è un formato carta come &quot;Letter&quot;, &quot;Legal&quot; o &quot;A4&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;page&gt; &quot;orientation&quot; must be &quot;portrait&quot; or &quot;landscape&quot;</source>
        <translation>&lt;page&gt; &quot;orientation&quot; deve essere &quot;portrait&quot; o &quot;landscape&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the margins leave nothing of the page</source>
        <translation>i margini non lasciano spazio sulla pagina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not an element of &lt;data&gt;</source>
        <translation>%1 non è un elemento di &lt;data&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;sort&gt; &quot;order&quot; must be &quot;ascending&quot; or &quot;descending&quot;</source>
        <translation>&lt;sort&gt; &quot;order&quot; deve essere &quot;ascending&quot; o &quot;descending&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not an element of &lt;group&gt;</source>
        <translation>%1 non è un elemento di &lt;group&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 needs a &quot;height&quot;</source>
        <translation>%1 richiede l&apos;attributo &quot;height&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a &lt;field&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;field&gt; va in &lt;detail&gt;, &lt;group-header&gt; o &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a &lt;summary&gt; belongs in &lt;group-footer&gt; or &lt;report-footer&gt;</source>
        <translation>un &lt;summary&gt; va in &lt;group-footer&gt; o &lt;report-footer&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;summary&gt; of function &quot;sum&quot; needs a &quot;field&quot;</source>
        <translation>un &lt;summary&gt; con function &quot;sum&quot; richiede l&apos;attributo &quot;field&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;summary&gt; &quot;function&quot; must be &quot;count&quot; or &quot;sum&quot;</source>
        <translation>&lt;summary&gt; &quot;function&quot; deve essere &quot;count&quot; o &quot;sum&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;cover&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;cover&gt; va in &lt;detail&gt;, &lt;group-header&gt; o &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not an element of a band</source>
        <translation>%1 non è un elemento di una banda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs a &quot;width&quot;</source>
        <translation>%1 richiede l&apos;attributo &quot;width&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &quot;align&quot; must be &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>%1 &quot;align&quot; deve essere &quot;left&quot;, &quot;center&quot; o &quot;right&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;format&quot; must be &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; or &quot;date&quot;</source>
        <translation>%1 &quot;format&quot; deve essere &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; o &quot;date&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>in this &lt;text&gt;, %1</source>
        <translation>in questo &lt;text&gt;, %1</translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message>
        <location filename="../data/scan/ScanRun.cpp" line="+67"/>
        <source>The scan held no barcode.</source>
        <translation>La scansione non conteneva alcun codice a barre.</translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>you have %n copies</source>
        <translation>
            <numerusform>ne hai %n copia</numerusform>
            <numerusform>ne hai %n copie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../data/collection/Schema.cpp" line="+31"/>
        <source>The built-in resource %1 is missing.</source>
        <translation>Manca la risorsa integrata %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step %1 of the upgrade left %2 rows in the table %3, which held %4.</source>
        <translation>Il passaggio %1 dell&apos;aggiornamento ha lasciato %2 righe nella tabella %3, che ne conteneva %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step %1 of the upgrade did not make the order %2.</source>
        <translation>Il passaggio %1 dell&apos;aggiornamento non ha creato l&apos;ordinamento %2.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection file %1 could not be kept as %2 before its upgrade, so it was not changed.</source>
        <translation>Impossibile conservare il file della collezione %1 come %2 prima dell&apos;aggiornamento, quindi non è stato modificato.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The %1 %2 is not one definition of a %1.</source>
        <translation>L&apos;oggetto %1 %2 non è un&apos;unica definizione di %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The collection file %1 was made by a newer version of Pulpora (its collection version is %2; this version of Pulpora reads collections up to version %3). It was not changed: open it with the newer version.</source>
        <translation>Il file della collezione %1 è stato creato da una versione più recente di Pulpora (la sua versione di collezione è %2; questa versione di Pulpora legge le collezioni fino alla versione %3). Non è stato modificato: aprilo con la versione più recente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The collection file %1 could not be upgraded from version %2 to version %3, so it was not changed.

(%4)</source>
        <translation>Impossibile aggiornare il file della collezione %1 dalla versione %2 alla versione %3, quindi non è stato modificato.

(%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Keeping a copy of the collection as it was...</source>
        <translation>Salvataggio di una copia della collezione com&apos;era...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bringing the collection up to version %1 of %2...</source>
        <translation>Aggiornamento della collezione alla versione %1 di %2...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving the upgraded collection...</source>
        <translation>Salvataggio della collezione aggiornata...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The collection file %1 held views, indexes or triggers that are not as Pulpora makes them: %2. They were made again as Pulpora makes them, so that the collection shows and saves what it should. No comic was changed.</source>
        <translation>Il file della collezione %1 conteneva viste, indici o trigger diversi da quelli che crea Pulpora: %2. Sono stati ricreati come li crea Pulpora, in modo che la collezione mostri e salvi ciò che deve. Nessun fumetto è stato modificato.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not rename %1 to %2.</source>
        <translation>Impossibile rinominare %1 in %2.</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../data/collection/SearchField.cpp" line="+18"/>
        <source>Comic Title</source>
        <translation>Titolo fumetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Series Title</source>
        <translation>Titolo saga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inked By</source>
        <translation>Chine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penciled By</source>
        <translation>Matite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written By</source>
        <translation>Testi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issue Label</source>
        <translation>Numero stampato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchase Date</source>
        <translation>Data acquisto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Collocazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed</source>
        <translation>Firmato da</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <location filename="../data/collection/SortOrders.cpp" line="+15"/>
        <source>Comic &amp;Title</source>
        <translation>Titolo &amp;fumetto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Publisher</source>
        <translation>&amp;Editore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Series Title</source>
        <translation>Titolo &amp;saga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series Title</source>
        <translation>Titolo saga</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue &amp;Date</source>
        <translation>&amp;Data uscita</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Inked By</source>
        <translation>&amp;Chine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Penciled By</source>
        <translation>&amp;Matite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Written By</source>
        <translation>&amp;Testi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Condition</source>
        <translation>Stat&amp;o</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cover &amp;Price</source>
        <translation>&amp;Prezzo copertina</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mint Value</source>
        <translation>Valore M&amp;int</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current &amp;Value</source>
        <translation>Valore &amp;attuale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;urchase Price</source>
        <translation>Prezzo d&apos;ac&amp;quisto</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+35"/>
        <source>The collection file &quot;%1&quot; does not exist.</source>
        <translation>Il file della collezione &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a collection database.</source>
        <translation>Il file &quot;%1&quot; non è un database di collezione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is damaged.</source>
        <translation>Il file della collezione &quot;%1&quot; è danneggiato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is locked by another program. Close that program and start Pulpora again.</source>
        <translation>Il file della collezione &quot;%1&quot; è bloccato da un altro programma. Chiudi quel programma e avvia di nuovo Pulpora.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire il file della collezione &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The COMICS table has columns that the converted collection does not hold: %1.</source>
        <translation>La tabella COMICS ha colonne che la collezione convertita non contiene: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has tables that the converted collection does not use: %1.</source>
        <translation>Il file ha tabelle che la collezione convertita non usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no table of character aliases, so the alias list starts empty.</source>
        <translation>Il file non ha una tabella di alias dei personaggi, quindi l&apos;elenco degli alias parte vuoto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was converted.

%1

Everything is still in the original, &quot;%2&quot;.</source>
        <translation>La collezione è stata convertita.

%1

Tutto è ancora presente nell&apos;originale, &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Pulpora has left the file as it was.</source>
        <translation>

Pulpora ha lasciato il file com&apos;era.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The collection could not be converted.

%1

The original file is unchanged.</source>
        <translation>Impossibile convertire la collezione.

%1

Il file originale non è stato modificato.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The collection &quot;%1&quot; is kept in the Access 2007 database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La collezione &quot;%1&quot; è nel formato di database Access 2007. Pulpora la convertirà nel proprio formato con lo stesso nome.

Il file originale viene conservato invariato accanto a essa come &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection &quot;%1&quot; is kept in the older Jet database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La collezione &quot;%1&quot; è nel vecchio formato di database Jet. Pulpora la convertirà nel proprio formato con lo stesso nome.

Il file originale viene conservato invariato accanto a essa come &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Convert</source>
        <translation>&amp;Converti</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>

Pulpora can repair it now: every comic that can still be read is kept, and if any are lost the damaged file is kept beside the repaired one.</source>
        <translation>

Pulpora può ripararlo ora: ogni fumetto ancora leggibile viene conservato e, se qualcuno va perso, il file danneggiato viene conservato accanto a quello riparato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Repair</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Welcome to Pulpora. You have no collection yet; Pulpora will keep yours in &quot;%1&quot;.

Start with the sample collection, to look around, with an empty one, or with the comics of a spreadsheet?</source>
        <translation>Benvenuto in Pulpora. Non hai ancora una collezione; Pulpora conserverà la tua in &quot;%1&quot;.

Vuoi iniziare con la collezione di esempio, per dare un&apos;occhiata, con una collezione vuota o con i fumetti di un foglio di calcolo?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Sample Collection</source>
        <translation>Collezione di &amp;esempio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Empty Collection</source>
        <translation>Collezione &amp;vuota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import a Spreadsheet...</source>
        <translation>&amp;Importa un foglio di calcolo...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder cannot be made</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection &quot;%1&quot; could not be made in the folder &quot;%2&quot;.

(%3)</source>
        <translation>Impossibile creare la collezione &quot;%1&quot; nella cartella &quot;%2&quot;.

(%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upgrading the collection...</source>
        <translation>Aggiornamento della collezione...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The collection &quot;%1&quot; was brought up to this version of Pulpora. The file as it was is kept beside it as &quot;%2&quot;.</source>
        <translation>La collezione &quot;%1&quot; è stata aggiornata a questa versione di Pulpora. Il file com&apos;era è conservato accanto a essa come &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+28"/>
        <source>pulpora: Pulpora needs a graphical desktop session: run it from a terminal of your desktop, not over a plain SSH connection.
</source>
        <translation>pulpora: Pulpora richiede una sessione desktop grafica: avvialo da un terminale del tuo desktop, non tramite una semplice connessione SSH.
</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../data/collection/Statistics.cpp" line="+86"/>
        <source>No publisher</source>
        <translation>Nessun editore</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1s</source>
        <translation>Anni %1</translation>
    </message>
</context>
<context>
    <name>TaskProgressDialog</name>
    <message>
        <location filename="../widgets/TaskProgress.cpp" line="+25"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TellicoReader</name>
    <message>
        <location filename="../data/transfer/TellicoReader.cpp" line="+80"/>
        <source>it is not a whole zip archive</source>
        <translation>non è un archivio zip completo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds no %1</source>
        <translation>non contiene %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its %1 cannot be unpacked</source>
        <translation>non è possibile estrarre il suo file %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 is not well-formed XML at line %2: %3</source>
        <translation>il suo file %1 non è XML ben formato alla riga %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read as a Tellico collection: %2.</source>
        <translation>Impossibile leggere il file %1 come collezione Tellico: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>its %1 holds no Tellico collection</source>
        <translation>il suo file %1 non contiene alcuna collezione Tellico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its collection is not one of comic books</source>
        <translation>la sua collezione non è una collezione di fumetti</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its collection declares no fields</source>
        <translation>la sua collezione non dichiara alcun campo</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../transfer/TransferCommands.cpp" line="+31"/>
        <source>%1 written to &quot;%2&quot;.</source>
        <translation>Scrittura in &quot;%2&quot; completata: %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Import Comics</source>
        <translation>Importa fumetti</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+42"/>
        <location line="+12"/>
        <source>Export Comics</source>
        <translation>Esporta fumetti</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>File CSV (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Cartella di lavoro Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comics.csv</source>
        <translation>Fumetti.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Writing the comics to &quot;%1&quot;...</source>
        <translation>Scrittura dei fumetti in &quot;%1&quot;...</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n comics written...</source>
        <translation>
            <numerusform>%n fumetto scritto...</numerusform>
            <numerusform>%n fumetti scritti...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n comics</source>
        <translation>
            <numerusform>%n fumetto</numerusform>
            <numerusform>%n fumetti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The comics could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere i fumetti dalla collezione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Added: %1</source>
        <translation>Aggiunti: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Import Aliases</source>
        <translation>Importa alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Aliases</source>
        <translation>Esporta alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases.csv</source>
        <translation>Alias.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no character: %1</source>
        <translation>Saltati, già nell&apos;elenco o senza personaggio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Impossibile aggiungere gli alias alla collezione &quot;%1&quot;: %2

L&apos;elenco è rimasto com&apos;era.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The aliases could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere gli alias dalla collezione &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n alias</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Want List</source>
        <translation>Importa mancolista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Want List</source>
        <translation>Esporta mancolista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Want List.csv</source>
        <translation>Mancolista.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no title: %1</source>
        <translation>Saltati, già nell&apos;elenco o senza titolo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The want list could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Impossibile aggiungere la mancolista alla collezione &quot;%1&quot;: %2

L&apos;elenco è rimasto com&apos;era.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The want list could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere la mancolista dalla collezione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
</context>
<context>
    <name>WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest First</source>
        <translation>Più recenti prima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most I Would Pay</source>
        <translation>Prezzo massimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Still Wanted First</source>
        <translation>Ancora cercati prima</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../data/transfer/WorkbookReader.cpp" line="+57"/>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 cannot be read: it is a damaged zip file.</source>
        <translation>Impossibile leggere il file %1: è un file zip danneggiato.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part %1</source>
        <translation>manca la parte %1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file %1 is a zip file, but not a workbook (.xlsx or .ods).</source>
        <translation>Il file %1 è un file zip, ma non una cartella di lavoro (.xlsx o .ods).</translation>
    </message>
    <message>
        <location line="+333"/>
        <location line="+150"/>
        <source>a cell of row %1 lies beyond the last column</source>
        <translation>una cella della riga %1 va oltre l&apos;ultima colonna</translation>
    </message>
    <message>
        <source>text kept in its cells (inline strings)</source>
        <translation type="vanished">testo memorizzato nelle celle (inline strings)</translation>
    </message>
    <message>
        <source>cells of true or false values</source>
        <translation type="vanished">celle con valori vero o falso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">No</translation>
    </message>
    <message>
        <location line="-636"/>
        <source>The file %1 cannot be read: it is a damaged workbook (%2).</source>
        <translation>Impossibile leggere il file %1: è una cartella di lavoro danneggiata (%2).</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which cannot be read from it; saved as CSV from a spreadsheet program, it can be imported.</source>
        <translation type="vanished">La cartella di lavoro %1 contiene %2, che non è possibile leggere; salvata come CSV da un programma per fogli di calcolo, può essere importata.</translation>
    </message>
    <message>
        <location line="+726"/>
        <source>The workbook %1 has no sheet.</source>
        <translation>La cartella di lavoro %1 non ha alcun foglio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The workbook %1 has no sheet &quot;%2&quot;; its sheets are: %3.</source>
        <translation>La cartella di lavoro %1 non ha il foglio &quot;%2&quot;; i suoi fogli sono: %3.</translation>
    </message>
</context>
<context>
    <name>WriteAccess</name>
    <message>
        <location filename="../data/files/WriteAccess.cpp" line="+38"/>
        <source>The folder &quot;%1&quot; that holds the collection file &quot;%2&quot; is read-only.</source>
        <translation>La cartella &quot;%1&quot; che contiene il file della collezione &quot;%2&quot; è di sola lettura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is read-only.</source>
        <translation>Il file della collezione &quot;%1&quot; è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <location filename="../data/transfer/XlsxExport.cpp" line="+482"/>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>a sheet holds %L1 comics at most.</source>
        <translation>un foglio contiene al massimo %L1 fumetti.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>the %1 of the comic with ID %2 is longer than the %L3 characters a cell holds.</source>
        <translation>il campo %1 del fumetto con ID %2 supera i %L3 caratteri che una cella può contenere.</translation>
    </message>
</context>
<context>
    <name>pulpora::AboutFrm</name>
    <message>
        <location filename="../side_windows/AboutFrm.cpp" line="+28"/>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Pulpora developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Pulpora developers</source>
        <translation>Gli sviluppatori di Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free software under the MIT licence</source>
        <translation>Software libero con licenza MIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: the Pulpora repository</source>
        <translation>Codice sorgente: il repository di Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No warranty: see %1</source>
        <translation>Nessuna garanzia: vedi %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt %1 and SQLite %2</source>
        <translation>Qt %1 e SQLite %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection: %1</source>
        <translation>La collezione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings: %1</source>
        <translation>Le impostazioni: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Pulpora</source>
        <translation>Informazioni su Pulpora</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>pulpora::AliasFrm</name>
    <message>
        <location filename="../side_windows/AliasFrm.cpp" line="+17"/>
        <source>Comic Character Aliases</source>
        <translation>Alias dei personaggi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Esporta...</translation>
    </message>
</context>
<context>
    <name>pulpora::BackupCommand</name>
    <message>
        <location filename="../main_window/BackupCommand.cpp" line="+27"/>
        <source>Back Up Collection</source>
        <translation>Backup della collezione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Collezioni (*.mdb);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup cannot replace the collection file &quot;%1&quot; itself. Choose another name or place.</source>
        <translation>Il backup non può sostituire il file stesso della collezione &quot;%1&quot;. Scegli un altro nome o un&apos;altra posizione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking the backup &quot;%1&quot;...</source>
        <translation>Verifica del backup &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backing up the collection to &quot;%1&quot;...</source>
        <translation>Backup della collezione in &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The collection was not backed up.</source>
        <translation>Il backup della collezione non è stato eseguito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup was cancelled; no file was written.</source>
        <translation>Backup annullato: non è stato scritto alcun file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was backed up to &quot;%1&quot;.</source>
        <translation>Backup della collezione eseguito in &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backed up to &quot;%1&quot;.</source>
        <translation>Backup eseguito in &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::CameraReader</name>
    <message>
        <location filename="../scan/CameraReader.cpp" line="+32"/>
        <source>Camera picture</source>
        <translation>Foto della fotocamera</translation>
    </message>
</context>
<context>
    <name>pulpora::CollectionListFrm</name>
    <message>
        <location filename="../overview/CollectionListFrm.cpp" line="+106"/>
        <source>Collection List</source>
        <translation>Elenco collezione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right-click, or press the menu key, to choose the columns shown.</source>
        <translation>Fai clic con il pulsante destro, o premi il tasto Menu, per scegliere le colonne visibili.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Issues and their copies</source>
        <translation>Numeri e relative copie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Group Copies</source>
        <translation>&amp;Raggruppa copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per issue with its copies; open one to see its copies.</source>
        <translation>Una riga per numero con le sue copie; aprine una per vederne le copie.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save the comic being edited in the main window before sorting.</source>
        <translation>Salva il fumetto in modifica nella finestra principale prima di ordinare.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The collection file &quot;%1&quot; could not be searched: %2</source>
        <translation>Impossibile eseguire la ricerca nel file della collezione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No title at or after &quot;%1&quot;.</source>
        <translation>Nessun titolo uguale o successivo a &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save the comic being edited in the main window before choosing another.</source>
        <translation>Salva il fumetto in modifica nella finestra principale prima di sceglierne un altro.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The copies of the collection file &quot;%1&quot; could not be grouped: %2</source>
        <translation>Impossibile raggruppare le copie del file della collezione &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln issues</source>
        <translation>
            <numerusform>%Ln numero</numerusform>
            <numerusform>%Ln numeri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln comics</source>
        <translation>
            <numerusform>%Ln fumetto</numerusform>
            <numerusform>%Ln fumetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::CompactFrm</name>
    <message>
        <location filename="../upkeep/CompactFrm.cpp" line="+11"/>
        <source>Compact Database</source>
        <translation>Compatta database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Compact the Database.</source>
        <translation>Fai clic su OK quando sei pronto a compattare il database.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compact</source>
        <translation>Compatta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compacting Comics Database</source>
        <translation>Compattazione del database dei fumetti</translation>
    </message>
</context>
<context>
    <name>pulpora::CopyGroupModel</name>
    <message>
        <location filename="../data/collection/CopyGroupModel.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best Grade</source>
        <translation>Stato migliore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverCommands</name>
    <message>
        <location filename="../main_window/CoverCommands.cpp" line="+27"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La copertina del fumetto non è stata modificata.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Set Cover</source>
        <translation>Imposta copertina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.webp);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+14"/>
        <source>The clipboard&apos;s image</source>
        <translation>L&apos;immagine degli appunti</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The clipboard holds no image. Copy a cover picture or an image file, then paste it again.</source>
        <translation>Gli appunti non contengono un&apos;immagine. Copia un&apos;immagine di copertina o un file immagine, poi incollala di nuovo.</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverFrm</name>
    <message>
        <location filename="../side_windows/CoverFrm.cpp" line="+17"/>
        <location line="+26"/>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover: %1</source>
        <translation>Copertina: %1</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverView</name>
    <message>
        <location filename="../widgets/CoverView.cpp" line="+38"/>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The cover cannot be read:
%1</source>
        <translation>Impossibile leggere la copertina:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No cover</source>
        <translation>Nessuna copertina</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 × %2 pixels, %3</source>
        <translation>%1 × %2 pixel, %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>The dropped image</source>
        <translation>L&apos;immagine trascinata</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The dropped address %1 is not a file on this computer; save the image first, then drop the file.</source>
        <translation>L&apos;indirizzo trascinato %1 non è un file di questo computer; prima salva l&apos;immagine, poi trascina il file.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La copertina del fumetto non è stata modificata.</translation>
    </message>
</context>
<context>
    <name>pulpora::DataControl</name>
    <message>
        <location filename="../widgets/DataControl.cpp" line="+35"/>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>pulpora::DataGrid</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+144"/>
        <source>The %1 cell</source>
        <translation>La cella %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The %1 column cannot take this value. %2</source>
        <translation>La colonna %1 non accetta questo valore. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change could not be saved in the collection file &quot;%1&quot;.</source>
        <translation>Impossibile salvare la modifica nel file della collezione &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is kept here: try again, or press Esc to undo it.</source>
        <translation> La modifica resta qui: riprova, o premi Esc per annullarla.</translation>
    </message>
</context>
<context>
    <name>pulpora::GcdCommands</name>
    <message>
        <location filename="../main_window/GcdCommands.cpp" line="+45"/>
        <source>Comic Database</source>
        <translation>Database fumetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the look-up index of &quot;%1&quot;...</source>
        <translation>Creazione dell&apos;indice di ricerca di &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The look-up index of &quot;%1&quot; could not be made.

(%2)</source>
        <translation>Impossibile creare l&apos;indice di ricerca di &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use GCD Data File</source>
        <translation>Usa file dati GCD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GCD data (*.zip *.sqlite *.sqlite3 *.db);;All files (*)</source>
        <translation>Dati GCD (*.zip *.sqlite *.sqlite3 *.db);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No GCD data file was chosen; the one in use is unchanged.</source>
        <translation>Nessun file dati GCD scelto; quello in uso non è cambiato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look-ups read &quot;%1&quot;.</source>
        <translation>Le ricerche usano &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Grand Comics Database file is in use. Download its SQLite file from comics.org, then choose it with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Nessun file del Grand Comics Database in uso. Scarica il suo file SQLite da comics.org, poi sceglilo con File &gt; Database fumetti &gt; Usa file dati GCD.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The GCD data file &quot;%1&quot; is no longer there. Choose it again with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Il file dati GCD &quot;%1&quot; non esiste più. Sceglilo di nuovo con File &gt; Database fumetti &gt; Usa file dati GCD.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the GCD</source>
        <translation>GCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filled from the GCD&apos;s %1 %2: click Save to keep it.</source>
        <translation>Compilato con i dati GCD di %1 %2: fai clic su Salva per conservarli.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chosen issue could not be read from &quot;%1&quot;.

(%2)</source>
        <translation>Impossibile leggere il numero scelto da &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No series of the GCD is named &quot;%1&quot;. Look the comic up with Record &gt; Look Up to tie it to its GCD issue.</source>
        <translation>Nessuna serie del GCD si chiama &quot;%1&quot;. Cerca il fumetto con Record &gt; Consulta per collegarlo al suo numero GCD.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Added %n issues to the want list.</source>
        <translation>
            <numerusform>Aggiunto %n numero alla mancolista.</numerusform>
            <numerusform>Aggiunti %n numeri alla mancolista.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not added to the want list.</source>
        <translation>I numeri non sono stati aggiunti alla mancolista.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The series of &quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere la serie di &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::GridDialog</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+24"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>pulpora::HelpFrm</name>
    <message>
        <location filename="../side_windows/HelpFrm.cpp" line="+43"/>
        <location line="+16"/>
        <source>Pulpora Help</source>
        <translation>Guida di Pulpora</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>pulpora::HistoryCommands</name>
    <message>
        <location filename="../main_window/HistoryCommands.cpp" line="+27"/>
        <source>Save</source>
        <translation>salvataggio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>aggiunta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>eliminazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cover of</source>
        <translation>copertina di</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Import of %Ln aliases</source>
        <translation>
            <numerusform>importazione di %Ln alias</numerusform>
            <numerusform>importazione di %Ln alias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Import of %Ln comics</source>
        <translation>
            <numerusform>importazione di %Ln fumetto</numerusform>
            <numerusform>importazione di %Ln fumetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+46"/>
        <source>Take back the import of %Ln comics?</source>
        <translation>
            <numerusform>Annullare l&apos;importazione di %Ln fumetto?</numerusform>
            <numerusform>Annullare l&apos;importazione di %Ln fumetti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Bring back the import of %Ln comics?</source>
        <translation>
            <numerusform>Ripetere l&apos;importazione di %Ln fumetto?</numerusform>
            <numerusform>Ripetere l&apos;importazione di %Ln fumetti?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Import</source>
        <translation>&amp;Annulla importazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo Import</source>
        <translation>&amp;Ripeti importazione</translation>
    </message>
    <message>
        <source>Taking back the %1...</source>
        <translation type="vanished">Annullamento: %1...</translation>
    </message>
    <message>
        <source>Bringing back the %1...</source>
        <translation type="vanished">Ripetizione: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taking back: %1...</source>
        <translation>Annullamento: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bringing back: %1...</source>
        <translation>Ripetizione: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was not undone.</source>
        <translation>Impossibile annullare: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 was not redone.</source>
        <translation>Impossibile ripetere: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>comic</source>
        <translation>fumetto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>alias</source>
        <translation>alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be undone: another program has changed this %2 since.</source>
        <translation>Impossibile annullare %1: nel frattempo un altro programma ha modificato questo %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be redone: another program has changed this %2 since.</source>
        <translation>Impossibile ripetere %1: nel frattempo un altro programma ha modificato questo %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed, and the step has left the undo history.</source>
        <translation>Non è stato modificato nulla e il passaggio è stato tolto dalla cronologia degli annullamenti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not undone: %1.</source>
        <translation>Annullamento non riuscito: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not redone: %1.</source>
        <translation>Ripetizione non riuscita: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 was done, but the comic cannot be shown now.</source>
        <translation>Operazione eseguita (%1), ma ora il fumetto non può essere mostrato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undone: %1.</source>
        <translation>Annullamento eseguito: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1.</source>
        <translation>Ripetizione eseguita: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deleted &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>Eliminato &quot;%1&quot;. Ctrl+Z lo ripristina.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ends the undo history: the changes made so far can no longer be undone.

Continue?</source>
        <translation>%1 chiude la cronologia degli annullamenti: le modifiche fatte finora non potranno più essere annullate.

Continuare?</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportFrm</name>
    <message>
        <location filename="../transfer/ImportFrm.cpp" line="+37"/>
        <source>(keep in the Note)</source>
        <translation>(conserva in Note)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(ignore)</source>
        <translation>(ignora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cover image file)</source>
        <translation>(file immagine copertina)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import Comics</source>
        <translation>Importa fumetti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics from %1</source>
        <translation>Fumetti da %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Separator</source>
        <translation>&amp;Separatore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;haracters</source>
        <translation>&amp;Codifica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Sheet:</source>
        <translation>&amp;Foglio:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Nomi delle colonne nella prima riga</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Where each column of the file goes</source>
        <translation>&amp;Dove va ogni colonna del file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each column of the file goes</source>
        <translation>Dove va ogni colonna del file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column of the file</source>
        <translation>Colonna del file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First value</source>
        <translation>Primo valore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to</source>
        <translation>Va in</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;The first %1 rows as they will be stored (a marked cell has a note)</source>
        <translation>&amp;Le prime %1 righe come verranno salvate (una cella marcata ha una nota)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first rows as they will be stored</source>
        <translation>Le prime righe come verranno salvate</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A comic whose title and issue are &amp;already there</source>
        <translation>Un fumetto con titolo e numero &amp;già presenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is skipped</source>
        <translation>viene saltato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is added again</source>
        <translation>viene aggiunto di nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>updates the one there</source>
        <translation>aggiorna quello presente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rows read</source>
        <translation>Righe lette</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+230"/>
        <source>%v of %m rows</source>
        <translation>%v di %m righe</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Where %1 goes</source>
        <translation>Dove va %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Choose the column of the file that holds the title.</source>
        <translation>Scegli la colonna del file che contiene il titolo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The comics could not be imported into the collection &quot;%1&quot;: %2

The collection is as it was.</source>
        <translation>Impossibile importare i fumetti nella collezione &quot;%1&quot;: %2

La collezione è rimasta com&apos;era.</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportSummaryFrm</name>
    <message>
        <location filename="../transfer/ImportSummaryFrm.cpp" line="+19"/>
        <source>Import Comics</source>
        <translation>Importa fumetti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Rows and cells that needed a note</source>
        <translation>&amp;Righe e celle che hanno richiesto una nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rows and cells that needed a note</source>
        <translation>Righe e celle che hanno richiesto una nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Save Notes as CSV...</source>
        <translation>&amp;Salva note come CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save the Import&apos;s Notes</source>
        <translation>Salva le note dell&apos;importazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import notes.csv</source>
        <translation>Note importazione.csv</translation>
    </message>
</context>
<context>
    <name>pulpora::LookUpFrm</name>
    <message>
        <location filename="../lookup/LookUpFrm.cpp" line="+20"/>
        <source>Look Up in the Grand Comics Database</source>
        <translation>Consulta il Grand Comics Database</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title and &amp;issue, barcode or ISBN</source>
        <translation>Titolo e &amp;numero, codice a barre o ISBN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title and issue, barcode or ISBN</source>
        <translation>Titolo e numero, codice a barre o ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues found</source>
        <translation>Numeri trovati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Data copertina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>F&amp;ill</source>
        <translation>&amp;Compila</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The look-up failed: %1</source>
        <translation>Ricerca non riuscita: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>v%1 #%2</source>
        <translation>v%1 #%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No issue of the GCD matches &quot;%1&quot;.</source>
        <translation>Nessun numero del GCD corrisponde a &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issues found.</source>
        <translation>
            <numerusform>%n numero trovato.</numerusform>
            <numerusform>%n numeri trovati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::MainFrm</name>
    <message>
        <location filename="../main_window/MainFrm.cpp" line="+124"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Find Comic...</source>
        <translation>Ricerca rapida...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search By</source>
        <translation>Cerca per</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search For</source>
        <translation>Da cercare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find It!</source>
        <translation>Trova!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Sort</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nuova collezione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Collection...</source>
        <translation>&amp;Apri collezione...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Recen&amp;t</source>
        <translation>Apri recen&amp;ti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Comics...</source>
        <translation>&amp;Importa fumetti...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Comics...</source>
        <translation>Es&amp;porta fumetti...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mpact Database</source>
        <translation>&amp;Compatta database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair Database</source>
        <translation>&amp;Ripara database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Up Collection...</source>
        <translation>&amp;Backup collezione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comic &amp;Database</source>
        <translation>&amp;Database fumetti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use GCD Data File...</source>
        <translation>&amp;Usa file dati GCD...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Setup...</source>
        <translation>Imposta &amp;stampante...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Report...</source>
        <translation>Stampa rep&amp;ort...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;Checklist...</source>
        <translation>Stampa chec&amp;klist...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Modifica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <comment>menu</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <comment>the comic shown</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel Edit</source>
        <translation>Annulla modi&amp;fica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;t Cover...</source>
        <translation>Imposta &amp;copertina...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Cover</source>
        <translation>Incolla co&amp;pertina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move Cover</source>
        <translation>&amp;Rimuovi copertina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show C&amp;over</source>
        <translation>Mo&amp;stra copertina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan &amp;Barcodes...</source>
        <translation>Scansiona codici a &amp;barre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Barcode from &amp;Image...</source>
        <translation>Leggi codice a barre da imma&amp;gine...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Advanced Search...</source>
        <translation>Ricerca a&amp;vanzata...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loo&amp;k Up...</source>
        <translation>C&amp;onsulta...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ries...</source>
        <translation>Ser&amp;ie...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Collection &amp;List</source>
        <translation>Elenco colle&amp;zione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Want List...</source>
        <translation>Manco&amp;lista...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+42"/>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>CAPS</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Caps Lock on</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock off</source>
        <translation>Bloc Maiusc disattivato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock on</source>
        <translation>Bloc Num attivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Num Lock off</source>
        <translation>Bloc Num disattivato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — Pulpora</source>
        <translation>%1 — Pulpora</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Click the Save button when done.</source>
        <translation>Al termine fai clic sul pulsante Salva.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+201"/>
        <source>Program Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>New Collection</source>
        <translation>Nuova collezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Comics.mdb</source>
        <translation>I miei fumetti.mdb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Collezioni (*.mdb);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; already exists, and a new collection does not replace it. Choose another name, or open it with File &gt; Open Collection.</source>
        <translation>Il file &quot;%1&quot; esiste già e una nuova collezione non lo sostituisce. Scegli un altro nome, oppure aprilo con File &gt; Apri collezione.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection &quot;%1&quot; could not be made.

(%2)</source>
        <translation>Impossibile creare la collezione &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Collection</source>
        <translation>Apri collezione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collections (*.mdb *.accdb);;All files (*)</source>
        <translation>Collezioni (*.mdb *.accdb);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none yet)</source>
        <translation>(ancora nessuna)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opening another collection</source>
        <translation>L&apos;apertura di un&apos;altra collezione</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The collection &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire la collezione &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The collection could not be sorted.</source>
        <translation>Impossibile ordinare la collezione.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The search for &quot;%1&quot; could not be made.</source>
        <translation>Impossibile eseguire la ricerca di &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic&apos;s %1 is at or after &quot;%2&quot;.</source>
        <translation>Nessun fumetto ha il campo %1 uguale o successivo a &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere il file della guida &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file &quot;%1&quot; is missing. It belongs in the directory that holds Pulpora.</source>
        <translation>Il file della guida &quot;%1&quot; manca. Deve trovarsi nella cartella che contiene Pulpora.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Comic Character Aliases</source>
        <translation>Alias dei personaggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be read from the collection file &quot;%1&quot;.</source>
        <translation>Impossibile leggere gli alias dal file della collezione &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::OverviewCommands</name>
    <message>
        <location filename="../main_window/OverviewCommands.cpp" line="+21"/>
        <source>The collection list could not be opened.</source>
        <translation>Impossibile aprire l&apos;elenco della collezione.</translation>
    </message>
</context>
<context>
    <name>pulpora::RecordEditor</name>
    <message>
        <location filename="../main_window/RecordEditor.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New comic</source>
        <translation>Nuovo fumetto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personaggi presenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Date</source>
        <translation>Data uscita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Chine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Matite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Testi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Series Title</source>
        <translation>Titolo saga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of</source>
        <translation>di</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Of Part</source>
        <translation>Parti totali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Condition</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchase Price</source>
        <translation>Prezzo acquisto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover Price</source>
        <translation>Prezzo cop.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near Mint Value</source>
        <translation>Valore Near Mint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This Copy</source>
        <translation>Questa copia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Numero stampato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchase Date</source>
        <translation>Data acquisto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed By</source>
        <translation>Firmato da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Venditore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Collocazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numero GCD</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>The comic cannot be edited now.</source>
        <translation>Ora il fumetto non può essere modificato.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic was not saved. It is still being edited: click Save to try again.</source>
        <translation>Il fumetto non è stato salvato ed è ancora in modifica: fai clic su Salva per riprovare.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The comic was saved, but it cannot be shown in its place now.</source>
        <translation>Il fumetto è stato salvato, ma ora non può essere mostrato al suo posto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Salvato &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The comic was not saved: the %1 box holds a value it cannot take.

%2

Correct it and click Save again.</source>
        <translation>Il fumetto non è stato salvato: la casella %1 contiene un valore non ammesso.

%2

Correggilo e fai di nuovo clic su Salva.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The %1 box</source>
        <translation>La casella %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Discard the new comic?</source>
        <translation>Scartare il nuovo fumetto?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes to &quot;%1&quot;?</source>
        <translation>Scartare le modifiche a &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic was discarded.</source>
        <translation>Il nuovo fumetto è stato scartato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; were discarded.</source>
        <translation>Le modifiche a &quot;%1&quot; sono state scartate.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The comic was not deleted.</source>
        <translation>Il fumetto non è stato eliminato.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic has not been saved. Save it before closing?</source>
        <translation>Il nuovo fumetto non è stato salvato. Salvarlo prima di chiudere?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Le modifiche a &quot;%1&quot; non sono state salvate. Salvarle prima di chiudere?</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: &quot;%2&quot; (yours), &quot;%3&quot; (%4)</source>
        <translation>%1: &quot;%2&quot; (tuo), &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These boxes already hold what you typed:

%1

Put %2&apos;s values in them?</source>
        <translation>Queste caselle contengono già quanto hai digitato:

%1

Sostituirlo con i valori %2?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take %1&apos;s</source>
        <translation>&amp;Usa valori %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Tieni i miei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cover is set when you click Save.</source>
        <translation>La copertina viene impostata quando fai clic su Salva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover is taken off when you click Save.</source>
        <translation>La copertina viene rimossa quando fai clic su Salva.</translation>
    </message>
</context>
<context>
    <name>pulpora::RepairFrm</name>
    <message>
        <location filename="../upkeep/RepairFrm.cpp" line="+11"/>
        <source>Repair Database</source>
        <translation>Ripara database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Repair the Database.</source>
        <translation>Fai clic su OK quando sei pronto a riparare il database.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing Comics Database</source>
        <translation>Riparazione del database dei fumetti</translation>
    </message>
</context>
<context>
    <name>pulpora::ResultsFrm</name>
    <message>
        <location filename="../search/ResultsFrm.cpp" line="+33"/>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No comic&apos;s %1 matches &quot;%2&quot;.</source>
        <translation>Nessun fumetto ha il campo %1 corrispondente a &quot;%2&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln comics whose %1 matches &quot;%2&quot;</source>
        <translation>
            <numerusform>%Ln fumetto con il campo %1 corrispondente a &quot;%2&quot;</numerusform>
            <numerusform>%Ln fumetti con il campo %1 corrispondente a &quot;%2&quot;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ScanCommands</name>
    <message>
        <location filename="../main_window/ScanCommands.cpp" line="+39"/>
        <location line="+14"/>
        <source>Read Barcode from Image</source>
        <translation>Leggi codice a barre da immagine</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.webp);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a picture Pulpora can read. No barcode was read.</source>
        <translation>&quot;%1&quot; non è un&apos;immagine leggibile da Pulpora. Non è stato letto alcun codice a barre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic barcode (UPC-A or EAN-13) was found in &quot;%1&quot;.</source>
        <translation>Nessun codice a barre di fumetto (UPC-A o EAN-13) trovato in &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The barcode %1 was read from &quot;%2&quot;: it is saved with the comic when you click Save.</source>
        <translation>Il codice a barre %1 è stato letto da &quot;%2&quot;: viene salvato con il fumetto quando fai clic su Salva.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Barcode on the Cover</source>
        <translation>Codice a barre in copertina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover shows the barcode %1. Fill the empty Barcode box with it?</source>
        <translation>La copertina mostra il codice a barre %1. Inserirlo nella casella vuota Codice a barre?</translation>
    </message>
</context>
<context>
    <name>pulpora::ScanFrm</name>
    <message>
        <location filename="../scan/ScanFrm.cpp" line="+22"/>
        <source>Scan Barcodes</source>
        <translation>Scansiona codici a barre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each comic is filled from the Grand Comics Database where it knows the barcode. %1</source>
        <translation>Ogni fumetto viene compilato dal Grand Comics Database, se ne conosce il codice a barre. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No comic database is in use: each comic gets its barcode and what the add-on says (issue, variant, printing).</source>
        <translation>Nessun database di fumetti in uso: ogni fumetto riceve il suo codice a barre e ciò che indica il codice aggiuntivo (numero, variant, stampa).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Scan:</source>
        <translation>&amp;Scansione:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan a barcode, or type it and press Enter</source>
        <translation>Scansiona un codice a barre, o digitalo e premi Invio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scans</source>
        <translation>Scansioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Ca&amp;mera</source>
        <translation>Usa &amp;fotocamera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic of &quot;%1&quot; was not added: %2</source>
        <translation>Il fumetto di &quot;%1&quot; non è stato aggiunto: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no add-on: type the issue</source>
        <translation>nessun codice aggiuntivo: digita il numero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was added for &quot;%1&quot;.</source>
        <translation>Non è stato aggiunto nulla per &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n comics added in this run.</source>
        <translation>
            <numerusform>%n fumetto aggiunto in questa sessione.</numerusform>
            <numerusform>%n fumetti aggiunti in questa sessione.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No camera is connected to this computer: scan with a hand scanner, or type the barcode.</source>
        <translation>Nessuna fotocamera collegata a questo computer: scansiona con un lettore manuale o digita il codice a barre.</translation>
    </message>
</context>
<context>
    <name>pulpora::SearchFrm</name>
    <message>
        <location filename="../search/SearchFrm.cpp" line="+32"/>
        <source>Advanced Search</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search &amp;By</source>
        <translation>Cerca &amp;per</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search By</source>
        <translation>Cerca per</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All &amp;Occurrences Of</source>
        <translation>Trova tutte le &amp;occorrenze di</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All Occurrences Of</source>
        <translation>Trova tutte le occorrenze di</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Wildcards Are Ok)</source>
        <translation>(Caratteri jolly ammessi)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find It!</source>
        <translation>&amp;Trova!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Choose the field to search in: %1.</source>
        <translation>Scegli il campo in cui cercare: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a field the search can look in. Choose one of: %2.</source>
        <translation>&quot;%1&quot; non è un campo in cui si possa cercare. Scegline uno tra: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search could not be run on the collection file &quot;%1&quot;.</source>
        <translation>Impossibile eseguire la ricerca nel file della collezione &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::SeriesFrm</name>
    <message>
        <location filename="../lookup/SeriesFrm.cpp" line="+21"/>
        <source>Series: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues of %1</source>
        <translation>Numeri di %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issue</source>
        <translation>Numero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Data copertina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owned</source>
        <translation>Posseduto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Grade</source>
        <translation>Stato migliore</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</source>
        <translation>
            <numerusform>Posseduti: %1 su %n numero; mancanti: %2. Le variant sono elencate sotto il loro numero e non vengono contate.</numerusform>
            <numerusform>Posseduti: %1 su %n numeri; mancanti: %2. Le variant sono elencate sotto il loro numero e non vengono contate.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add to Want List</source>
        <translation>&amp;Aggiungi alla mancolista</translation>
    </message>
</context>
<context>
    <name>pulpora::StatisticsFrm</name>
    <message>
        <location filename="../overview/StatisticsFrm.cpp" line="+68"/>
        <location line="+44"/>
        <location filename="../overview/StatisticsFrm.h" line="+58"/>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <location line="+43"/>
        <location filename="../overview/StatisticsFrm.h" line="+2"/>
        <source>Current value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Paid and current value</source>
        <translation>Pagato e valore attuale</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Collection Statistics</source>
        <translation>Statistiche della collezione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By &amp;Publisher</source>
        <translation>Per &amp;editore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Condition</source>
        <translation>Per s&amp;tato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Decade</source>
        <translation>Per &amp;decennio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid and &amp;Value</source>
        <translation>Pagato e &amp;valore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Salva grafico...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Counting the collection...</source>
        <translation>Conteggio della collezione...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The statistics could not be read from the collection file &quot;%1&quot;.

(%2)</source>
        <translation>Impossibile leggere le statistiche dal file della collezione &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Comics and current value by publisher</source>
        <translation>Fumetti e valore attuale per editore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by condition grade</source>
        <translation>Fumetti e valore attuale per stato di conservazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by decade of issue</source>
        <translation>Fumetti e valore attuale per decennio di uscita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paid and current value by publisher</source>
        <translation>Pagato e valore attuale per editore</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The chart could not be saved as &quot;%1&quot;.

(%2)</source>
        <translation>Impossibile salvare il grafico come &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics by publisher</source>
        <translation>Fumetti per editore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comics by condition</source>
        <translation>Fumetti per stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics by decade</source>
        <translation>Fumetti per decennio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paid and value by publisher</source>
        <translation>Pagato e valore per editore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Issues</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover prices</source>
        <translation>Prezzi di copertina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Near-mint value</source>
        <translation>Valore Near Mint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wanted</source>
        <translation>Cercati</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Most to pay for them</source>
        <translation>Massimo da pagare</translation>
    </message>
</context>
<context>
    <name>pulpora::TransferCommands</name>
    <message>
        <location filename="../main_window/TransferCommands.cpp" line="+19"/>
        <source>Save the comic being edited, or cancel it, before importing.</source>
        <translation>Salva il fumetto in modifica, o annulla la modifica, prima di importare.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Comics</source>
        <translation>Importa fumetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is still the sample collection. Imported comics would sit among the sample&apos;s, and any with the title and issue of a sample comic would be skipped as already in the collection.

Import into a new, empty collection instead?</source>
        <translation>Questa è ancora la collezione di esempio. I fumetti importati finirebbero tra quelli di esempio e quelli con il titolo e il numero di un fumetto di esempio verrebbero saltati come già presenti nella collezione.

Importare invece in una nuova collezione vuota?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Empty Collection...</source>
        <translation>&amp;Nuova collezione vuota...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import into the Sample</source>
        <translation>&amp;Importa nell&apos;esempio</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepCommands</name>
    <message>
        <location filename="../main_window/UpkeepCommands.cpp" line="+23"/>
        <source>Compacting the collection</source>
        <translation>La compattazione della collezione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repairing the collection</source>
        <translation>La riparazione della collezione</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>, as a line such as &quot;Issue: FC 259&quot; that an earlier import wrote.

Move it into the Issue as Printed box, with the issue number it reads as? Edit &gt; Undo takes the move back.</source>
        <translation>, in una riga come &quot;Issue: FC 259&quot; scritta da un&apos;importazione precedente.

Spostare nella casella Numero stampato, con il numero che ne deriva? Con Modifica &gt; Annulla puoi annullare lo spostamento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Move to Issue as Printed</source>
        <translation>&amp;Sposta in Numero stampato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Leave in the Notes</source>
        <translation>&amp;Lascia nelle Note</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>%Ln comics of this collection keep their issue as printed in their Notes</source>
        <translation>
            <numerusform>%Ln fumetto di questa collezione conserva il numero stampato nelle sue Note</numerusform>
            <numerusform>%Ln fumetti di questa collezione conservano il numero stampato nelle loro Note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Moved the issues of %Ln comics from their Notes.</source>
        <translation>
            <numerusform>Numero spostato dalle Note per %Ln fumetto.</numerusform>
            <numerusform>Numeri spostati dalle Note per %Ln fumetti.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not moved from the Notes; the comics are as they were.</source>
        <translation>I numeri non sono stati spostati dalle Note; i fumetti sono rimasti com&apos;erano.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The collection file &quot;%1&quot; is damaged: a check of its pages found a fault that opening it did not meet. Comics on the damaged pages may not show, and saving near them may fail.

(%2)</source>
        <translation>Il file della collezione &quot;%1&quot; è danneggiato: un controllo delle sue pagine ha trovato un errore che all&apos;apertura non era emerso. I fumetti nelle pagine danneggiate potrebbero non essere visibili e il salvataggio vicino a essi potrebbe non riuscire.

(%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Repair it with File &gt; Repair Database.</source>
        <translation>

Riparalo con File &gt; Ripara database.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Repair it now? Every comic that can still be read is kept.</source>
        <translation>

Ripararlo ora? Ogni fumetto ancora leggibile viene conservato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Not Now</source>
        <translation>&amp;Non ora</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepWindow</name>
    <message>
        <location filename="../upkeep/UpkeepWindow.cpp" line="+51"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListCommands</name>
    <message>
        <location filename="../main_window/WantListCommands.cpp" line="+37"/>
        <location line="+46"/>
        <source>Want List</source>
        <translation>Mancolista</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The want list could not be read from the collection file &quot;%1&quot;.</source>
        <translation>Impossibile leggere la mancolista dal file della collezione &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The comic added is on your want list: %1.

Mark the entry found?</source>
        <translation>Il fumetto aggiunto è nella tua mancolista: %1.

Segnare la voce come trovata?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The comics added fill %n entries of your want list:

%1

Mark them found?</source>
        <translation>
            <numerusform>I fumetti aggiunti corrispondono a %n voce della tua mancolista:

%1

Segnarla come trovata?</numerusform>
            <numerusform>I fumetti aggiunti corrispondono a %n voci della tua mancolista:

%1

Segnarle come trovate?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Marked found on the want list: %n entries.</source>
        <translation>
            <numerusform>Segnata come trovata nella mancolista: %n voce.</numerusform>
            <numerusform>Segnate come trovate nella mancolista: %n voci.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The want list of the collection &quot;%1&quot; could not be marked: %2

The list is as it was.</source>
        <translation>Impossibile segnare la mancolista della collezione &quot;%1&quot;: %2

L&apos;elenco è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <location line="+159"/>
        <location line="+32"/>
        <source>Want List</source>
        <translation>Mancolista</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>So&amp;rt By:</source>
        <translation>O&amp;rdina per:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show &amp;Missing Issues</source>
        <translation>Mostra numeri &amp;mancanti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing iss&amp;ues:</source>
        <translation>Numeri ma&amp;ncanti:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add All to Want List</source>
        <translation>&amp;Aggiungi tutti alla mancolista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark &amp;Found</source>
        <translation>&amp;Segna come trovato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>No issue is missing from &quot;%1&quot; between the first and the last in the collection.</source>
        <translation>Nessun numero manca in &quot;%1&quot; tra il primo e l&apos;ultimo della collezione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The missing issues could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere i numeri mancanti dalla collezione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The missing issues could not be added to the want list of &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Impossibile aggiungere i numeri mancanti alla mancolista di &quot;%1&quot;: %2

L&apos;elenco è rimasto com&apos;era.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The entry could not be marked found in the collection &quot;%1&quot;: %2</source>
        <translation>Impossibile segnare la voce come trovata nella collezione &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
