<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Backup</name>
    <message>
        <location filename="../data/upkeep/Backup.cpp" line="+85"/>
        <source>The collection file %1 could not be read, so no backup was written.</source>
        <translation>Die Sammlungsdatei %1 konnte nicht gelesen werden; es wurde keine Sicherung geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough room on the disk for the backup %1.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für die Sicherung %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup %1 cannot be written there: the folder is read-only or does not exist. Choose another place.</source>
        <translation>Die Sicherung %1 kann dort nicht geschrieben werden: Der Ordner ist schreibgeschützt oder existiert nicht. Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Die Sammlungsdatei %1 ist von einem anderen Programm gesperrt. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup %1 could not be written.</source>
        <translation>Die Sicherung %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>The backup %1 did not hold what the collection %2 holds, so it was not kept. Try again.

(%3)</source>
        <translation>Die Sicherung %1 enthielt nicht dasselbe wie die Sammlung %2 und wurde daher nicht behalten. Versuchen Sie es erneut.

(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be written to the disk.

(%2)</source>
        <translation>Die Sicherung %1 konnte nicht auf den Datenträger geschrieben werden.

(%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup could not be given the name %1.

(%2)</source>
        <translation>Die Sicherung konnte nicht in %1 umbenannt werden.

(%2)</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <location filename="../data/collection/Barcode.cpp" line="+125"/>
        <source>The Barcode &quot;%1&quot; is not a UPC-A (12 digits) or EAN-13 (13 digits), with or without its 2- or 5-digit add-on.</source>
        <translation>Der Barcode „%1“ ist weder UPC-A (12 Ziffern) noch EAN-13 (13 Ziffern), mit oder ohne 2- oder 5-stelligen Zusatzcode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Barcode &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>Der Barcode „%1“ hat eine falsche Prüfziffer: Eine seiner Ziffern ist vertippt.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cover month: %1</source>
        <translation>Cover-Monat: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue %1, cover %2, printing %3</source>
        <translation>Ausgabe %1, Cover %2, Auflage %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The ISBN &quot;%1&quot; is not an ISBN-10 (10 digits, the last perhaps X) or an ISBN-13 (13 digits from 978 or 979).</source>
        <translation>Die ISBN „%1“ ist weder eine ISBN-10 (10 Ziffern, die letzte evtl. X) noch eine ISBN-13 (13 Ziffern, beginnend mit 978 oder 979).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ISBN &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>Die ISBN „%1“ hat eine falsche Prüfziffer: Eine ihrer Ziffern ist vertippt.</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <location filename="../data/collection/Checklist.cpp" line="+45"/>
        <source> (vol. </source>
        <translation> (Bd. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Owned</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <location filename="../data/collection/CollectionCheck.cpp" line="+38"/>
        <source>If it holds comics, they can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Falls sie Comics enthält, lassen sich diese mit Datei &gt; Comics importieren... in eine Sammlung übernehmen.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The file &quot;%1&quot; is empty: it is not a database and holds no comics.</source>
        <translation>Die Datei „%1“ ist leer: Sie ist keine Datenbank und enthält keine Comics.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is a spreadsheet or another office document, not a database. Comics saved from it as comma-separated values (CSV) can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Die Datei „%1“ ist eine Tabelle oder ein anderes Office-Dokument, keine Datenbank. Comics, die daraus als kommagetrennte Werte (CSV) gespeichert wurden, lassen sich mit Datei &gt; Comics importieren... in eine Sammlung übernehmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; is not a database: it is neither an SQLite nor an Access database.</source>
        <translation>Die Datei „%1“ ist keine Datenbank: weder eine SQLite- noch eine Access-Datenbank.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is not a database but a text file of comma-separated values (CSV).</source>
        <translation>Die Datei „%1“ ist keine Datenbank, sondern eine Textdatei mit kommagetrennten Werten (CSV).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is a text file, not a database.</source>
        <translation>Die Datei „%1“ ist eine Textdatei, keine Datenbank.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The collection &quot;%1&quot; could not be opened: it is a folder, not a file.</source>
        <translation>Die Sammlung „%1“ konnte nicht geöffnet werden: Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file &quot;%1&quot; is an Access database, but not a comic collection: it has no COMICS table.</source>
        <translation>Die Datei „%1“ ist eine Access-Datenbank, aber keine Comicsammlung: Sie hat keine Tabelle COMICS.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is an SQLite database, but not a comic collection: it has no COMICS table.</source>
        <translation>Die Datei „%1“ ist eine SQLite-Datenbank, aber keine Comicsammlung: Sie hat keine Tabelle COMICS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds no tables at all.</source>
        <translation>Sie enthält überhaupt keine Tabellen.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its tables are %1.</source>
        <translation>Ihre Tabellen: %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the column %2.</source>
        <translation>Die Datei „%1“ ist keine Comicsammlung, die Pulpora öffnen kann: Ihrer Tabelle COMICS fehlt die Spalte %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the columns %2.</source>
        <translation>Die Datei „%1“ ist keine Comicsammlung, die Pulpora öffnen kann: Ihrer Tabelle COMICS fehlen die Spalten %2.</translation>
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
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../data/collection/WantList.h" line="+29"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Serientitel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Teile insgesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Coverpreis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Near Mint</source>
        <translation>Near Mint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inked By</source>
        <translation>Tuscher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Zeichner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checker</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol</source>
        <translation>Bd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Label</source>
        <translation>Aufgedruckte Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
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
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed</source>
        <translation>Signiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>GCD-Ausgabe</translation>
    </message>
    <message>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issues</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wanted Grade</source>
        <translation>Wunschzustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Price</source>
        <translation>Höchstpreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Added</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
</context>
<context>
    <name>ComicImport</name>
    <message>
        <location filename="../data/transfer/ComicImport.cpp" line="+129"/>
        <source>not an amount of money</source>
        <translation>kein Geldbetrag</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+111"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>the file %1 ends inside a character: its last byte was replaced with �</source>
        <translation>die Datei %1 endet mitten in einem Zeichen: ihr letztes Byte wurde durch � ersetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file %1 ends inside a character: its last %2 bytes were replaced with �</source>
        <translation>die Datei %1 endet mitten in einem Zeichen: ihre letzten %2 Bytes wurden durch � ersetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a byte that is not UTF-8 was replaced with �</source>
        <translation>ein Byte, das kein UTF-8 ist, wurde durch � ersetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes that are not UTF-8 were replaced with �</source>
        <translation>%1 Bytes, die kein UTF-8 sind, wurden durch � ersetzt</translation>
    </message>
    <message>
        <location line="+133"/>
        <location line="+28"/>
        <source>%1: kept in the Note</source>
        <translation>%1: in den Notizen behalten</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>%1 is already set by another column</source>
        <translation>%1 ist bereits durch eine andere Spalte belegt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a number: kept as the Issue Label, with no Issue</source>
        <translation>keine Zahl: als Issue Label behalten, ohne Ausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain number: kept as the Issue Label, with Issue %1</source>
        <translation>keine reine Zahl: als Issue Label behalten, mit Ausgabe %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>not an ID: the comic gets a new one</source>
        <translation>keine ID: der Comic erhält eine neue</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a month alone: stored as its first day, %1</source>
        <translation>nur ein Monat: als dessen erster Tag gespeichert, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a year alone: stored as 1 January, %1</source>
        <translation>nur ein Jahr: als 1. Januar gespeichert, %1</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 #%2</source>
        <translation>%1 #%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No column of %1 is matched to the title (Comic).</source>
        <translation>Keine Spalte von %1 ist dem Titel (Comic) zugeordnet.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>covers are not read by this import</source>
        <translation>Cover werden bei diesem Import nicht gelesen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no cover was set: %1</source>
        <translation>kein Cover gesetzt: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no title</source>
        <translation>kein Titel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>skipped: the collection already holds this title and issue (ID %1)</source>
        <translation>übersprungen: die Sammlung enthält diesen Titel mit dieser Ausgabe bereits (ID %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>updated: the collection&apos;s comic of this title and issue (ID %1)</source>
        <translation>aktualisiert: der Comic der Sammlung mit diesem Titel und dieser Ausgabe (ID %1)</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+7"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The import was cancelled: the collection is as it was.</source>
        <translation>Der Import wurde abgebrochen: Die Sammlung ist unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows read: %1</source>
        <translation>Gelesene Zeilen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated: %1</source>
        <translation>Aktualisiert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped, already in the collection: %1</source>
        <translation>Übersprungen, bereits in der Sammlung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issues that are not plain numbers, kept as the Issue Label: %1</source>
        <translation>Ausgaben, die keine reinen Zahlen sind, als Issue Label behalten: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dates of a month or a year alone, stored as its first day: %1</source>
        <translation>Datumsangaben nur mit Monat oder Jahr, als erster Tag gespeichert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Covers set: %1</source>
        <translation>Gesetzte Cover: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes on rows and cells: %1</source>
        <translation>Notizen zu Zeilen und Zellen: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+39"/>
        <source>the collection %1 is locked by another program.</source>
        <translation>die Sammlung %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 cannot be written.</source>
        <translation>die Sammlung %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full; the collection %1 is as it was.</source>
        <translation>der Datenträger ist voll; die Sammlung %1 ist unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable collection; open it in Pulpora to repair it.</source>
        <translation>%1 ist keine lesbare Sammlung; öffnen Sie sie in Pulpora, um sie zu reparieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 could not be used (%2).</source>
        <translation>die Sammlung %1 konnte nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection %1 is in the older format; open it in Pulpora once to convert it.</source>
        <translation>die Sammlung %1 hat das ältere Format; öffnen Sie sie einmal in Pulpora, um sie umzuwandeln.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--map &quot;%1&quot;: the file %2 has no column headed &quot;%3&quot;.</source>
        <translation>--map &quot;%1&quot;: Die Datei %2 hat keine Spalte mit der Überschrift &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file %1 does not exist.</source>
        <translation>die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>there is no collection at %1.</source>
        <translation>unter %1 gibt es keine Sammlung.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n rows<byte value="xd"/></source>
        <translation type="vanished">
            <numerusform>%1 wird gelesen: %2 von %n Zeile<byte value="xd"/></numerusform>
            <numerusform>%1 wird gelesen: %2 von %n Zeilen<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Exported %n comics to %1.</source>
        <translation>
            <numerusform>%n Comic nach %1 exportiert.</numerusform>
            <numerusform>%n Comics nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no Grand Comics Database file is chosen; give one with --gcd FILE.</source>
        <translation>keine Datei der Grand Comics Database gewählt; geben Sie eine mit --gcd DATEI an.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the Grand Comics Database file %1 could not be read (%2).</source>
        <translation>die Datei der Grand Comics Database %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lists these options.</source>
        <translation>Zeigt diese Optionen an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <source>FILE.csv</source>
        <translation>DATEI.csv</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sends the --import file&apos;s column of that header to a column of the collection, named as in the file the program exports or as its box is captioned (&quot;Cost Basis=Purchase Price&quot;). Give it once for each column.</source>
        <translation>Leitet die Spalte der --import-Datei mit dieser Überschrift in eine Spalte der Sammlung, benannt wie in der Datei, die das Programm exportiert, oder wie die Beschriftung ihres Feldes (&quot;Einstandspreis=Kaufpreis&quot;). Für jede Spalte einmal angeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HEADER=COLUMN</source>
        <translation>ÜBERSCHRIFT=SPALTE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the --import does with a comic of the title and issue of one already in the collection: skip it (the default), add it as another copy, or update the comic there with the row&apos;s cells that are not empty.</source>
        <translation>Was --import mit einem Comic macht, dessen Titel und Ausgabe schon in der Sammlung sind: ihn überspringen (skip, Standard), als weiteres Exemplar hinzufügen (add) oder den vorhandenen Comic mit den nicht leeren Zellen der Zeile aktualisieren (update).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip|add|update</source>
        <translation>skip|add|update</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How the characters of the --import file are written, utf-8 or windows-1252, in place of the one the file is found to use.</source>
        <translation>Wie die Zeichen der --import-Datei kodiert sind, utf-8 oder windows-1252, anstelle der Kodierung, die für die Datei erkannt wird.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Reading %1: %2%<byte value="xd"/></source>
        <translation>%1 wird gelesen: %2 %</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Adds the comics of a CSV file or of a workbook&apos;s sheet (.xlsx or .ods) to the collection, its columns matched by their names; comics already there are skipped unless --duplicates says otherwise. No window opens.</source>
        <translation>Fügt die Comics einer CSV-Datei oder eines Tabellenblatts einer Arbeitsmappe (.xlsx oder .ods) der Sammlung hinzu, wobei die Spalten über ihre Namen zugeordnet werden; bereits vorhandene Comics werden übersprungen, sofern --duplicates nichts anderes angibt. Es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sheet of the --import workbook whose rows are read, in place of its first.</source>
        <translation>Das Tabellenblatt der --import-Arbeitsmappe, dessen Zeilen gelesen werden, anstelle des ersten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every comic of the collection, in title order, to a CSV file, or to an Excel workbook when the name ends in .xlsx. No window opens.</source>
        <translation>Schreibt alle Comics der Sammlung in Titelreihenfolge in eine CSV-Datei oder, wenn der Name auf .xlsx endet, in eine Excel-Arbeitsmappe. Es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the Grand Comics Database&apos;s issues that a title and issue, a barcode or an ISBN names, best first, one a line: the GCD issue ID, series, years, publisher, issue, variant, date and price, separated by tabs. Exits with 0 when it found some, 1 when none. No window opens.</source>
        <translation>Gibt die Ausgaben der Grand Comics Database aus, die ein Titel mit Ausgabe, ein Barcode oder eine ISBN bezeichnet, die besten zuerst, eine pro Zeile: die GCD-Ausgaben-ID, Serie, Jahre, Verlag, Ausgabe, Variante, Datum und Preis, durch Tabulatoren getrennt. Endet mit 0, wenn welche gefunden wurden, mit 1, wenn keine. Es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Grand Comics Database file (or its .zip) for --lookup, in place of the one chosen in the window.</source>
        <translation>Die Datei der Grand Comics Database (oder ihr .zip) für --lookup, anstelle der im Fenster gewählten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection to use in place of the one beside the program or in your data folder.</source>
        <translation>Die zu verwendende Sammlung anstelle derjenigen neben dem Programm oder in Ihrem Datenordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulpora catalogues a comic-book collection. With no options it opens its window on the collection beside the program, else on the one in your data folder.</source>
        <translation>Pulpora katalogisiert eine Comicsammlung. Ohne Optionen öffnet es sein Fenster mit der Sammlung neben dem Programm, sonst mit der in Ihrem Datenordner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The collection to open, as with --collection.</source>
        <translation>Die zu öffnende Sammlung, wie bei --collection.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--gcd goes with --lookup TEXT (see --help).</source>
        <translation>--gcd gehört zu --lookup TEXT (siehe --help).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one of --import FILE.csv or --export FILE.csv (see --help).</source>
        <translation>geben Sie entweder --import DATEI.csv oder --export DATEI.csv an (siehe --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--encoding takes utf-8 or windows-1252, not &quot;%1&quot; (see --help).</source>
        <translation>--encoding erwartet utf-8 oder windows-1252, nicht &quot;%1&quot; (siehe --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--encoding goes with --import FILE.csv (see --help).</source>
        <translation>--encoding gehört zu --import DATEI.csv (siehe --help).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--map takes HEADER=COLUMN, not &quot;%1&quot; (see --help).</source>
        <translation>--map erwartet ÜBERSCHRIFT=SPALTE, nicht &quot;%1&quot; (siehe --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--map &quot;%1&quot;: the collection has no column &quot;%2&quot; (see --help).</source>
        <translation>--map &quot;%1&quot;: Die Sammlung hat keine Spalte &quot;%2&quot; (siehe --help).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--map goes with --import FILE.csv (see --help).</source>
        <translation>--map gehört zu --import DATEI.csv (siehe --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--duplicates takes skip, add or update, not &quot;%1&quot; (see --help).</source>
        <translation>--duplicates erwartet skip, add oder update, nicht &quot;%1&quot; (siehe --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duplicates goes with --import FILE.csv (see --help).</source>
        <translation>--duplicates gehört zu --import DATEI.csv (siehe --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet goes with --import FILE.xlsx (see --help).</source>
        <translation>--sheet gehört zu --import DATEI.xlsx (siehe --help).</translation>
    </message>
</context>
<context>
    <name>CopyNames</name>
    <message>
        <location filename="../data/collection/CopyNames.cpp" line="+28"/>
        <source>printing %1</source>
        <translation>Auflage %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st printing</source>
        <translation>%1. Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd printing</source>
        <translation>%1. Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd printing</source>
        <translation>%1. Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th printing</source>
        <translation>%1. Auflage</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n copies</source>
        <translation>
            <numerusform>%n Exemplar</numerusform>
            <numerusform>%n Exemplare</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>variant %1</source>
        <translation>Variante %1</translation>
    </message>
</context>
<context>
    <name>CoverImage</name>
    <message>
        <location filename="../widgets/CoverImage.cpp" line="+48"/>
        <source>%1 is %2 MB; a cover may be at most %3 MB. Choose a smaller image, or save this one at a lower quality first.</source>
        <translation>%1 ist %2 MB groß; ein Cover darf höchstens %3 MB groß sein. Wählen Sie ein kleineres Bild oder speichern Sie dieses zuerst in geringerer Qualität.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &quot;%1&quot;</source>
        <translation>Die Datei „%1“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a JPEG, PNG or WebP image, so it cannot be a cover.</source>
        <translation>%1 ist kein JPEG-, PNG- oder WebP-Bild und kann daher kein Cover sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a %2 image, which this system cannot read: install Qt&apos;s image format plugins (qt6-image-formats-plugins).</source>
        <translation>%1 ist ein %2-Bild, das dieses System nicht lesen kann: Installieren Sie die Bildformat-Plugins von Qt (qt6-image-formats-plugins).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 × %3 pixels; a cover may have at most %4 million pixels. Scale it down first.</source>
        <translation>%1 hat %2 × %3 Pixel; ein Cover darf höchstens %4 Millionen Pixel haben. Verkleinern Sie es zuerst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a %2 image that cannot be decoded: it may be damaged or cut short.

(%3)</source>
        <translation>%1 ist ein %2-Bild, das sich nicht dekodieren lässt: Es ist vielleicht beschädigt oder unvollständig.

(%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a JPEG image that is cut short: its end is missing, so part of the picture would be grey. Copy or save it again from where it came from.</source>
        <translation>%1 ist ein unvollständiges JPEG-Bild: Sein Ende fehlt, sodass ein Teil des Bildes grau bliebe. Kopieren oder speichern Sie es erneut aus der Quelle.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 holds no picture.</source>
        <translation>%1 enthält kein Bild.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../data/transfer/Csv.cpp" line="+139"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the quote that opens the field at %1 is not closed within %2 lines and 1 MB, so that field would take in the rows after it. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>das Anführungszeichen, das das Feld bei %1 öffnet, wird nicht innerhalb von %2 Zeilen und 1 MB geschlossen, sodass dieses Feld die nachfolgenden Zeilen aufnehmen würde. Setzen Sie das schließende Anführungszeichen ans Ende des Feldes oder entfernen Sie das überzählige.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field at %1 holds more than 1 MB, far more than any cell of a comic.</source>
        <translation>das Feld bei %1 enthält mehr als 1 MB, weit mehr als jede Zelle eines Comics.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the quote that opens the field at %1 is closed only %2 lines further on, so that field would take in the rows between. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>das Anführungszeichen, das das Feld bei %1 öffnet, wird erst %2 Zeilen später geschlossen, sodass dieses Feld die Zeilen dazwischen aufnehmen würde. Setzen Sie das schließende Anführungszeichen ans Ende des Feldes oder entfernen Sie das überzählige.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the quote that opens the field at %1 is never closed, so that field would take in the rest of the file. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>das Anführungszeichen, das das Feld bei %1 öffnet, wird nie geschlossen, sodass dieses Feld den Rest der Datei aufnehmen würde. Setzen Sie das schließende Anführungszeichen ans Ende des Feldes oder entfernen Sie das überzählige.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <location filename="../data/transfer/CsvExport.cpp" line="+301"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The covers could not be put in the folder %1 (%2).</source>
        <translation>Die Cover konnten nicht im Ordner %1 abgelegt werden (%2).</translation>
    </message>
    <message>
        <location line="-133"/>
        <source> covers</source>
        <translation> Cover</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The covers cannot be written to the folder %1: a file has that name.</source>
        <translation>Die Cover können nicht in den Ordner %1 geschrieben werden: Eine Datei trägt diesen Namen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 for the covers could not be made (%2).</source>
        <translation>Der Ordner %1 für die Cover konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The cover %1 could not be written (%2).</source>
        <translation>Das Cover %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFailure</name>
    <message>
        <location filename="../main_window/DatabaseFailure.cpp" line="+26"/>
        <source>The collection file &quot;%1&quot; is locked by another program.</source>
        <translation>Die Sammlungsdatei „%1“ ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds the collection file &quot;%1&quot; is full.</source>
        <translation>Der Datenträger mit der Sammlungsdatei „%1“ ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database engine reported a failure on the collection file &quot;%1&quot;.</source>
        <translation>Das Datenbanksystem meldete einen Fehler bei der Sammlungsdatei „%1“.</translation>
    </message>
</context>
<context>
    <name>Dialect</name>
    <message>
        <location filename="../data/engine/Dialect.cpp" line="+72"/>
        <source>The pattern &quot;%1&quot; is not valid: %2</source>
        <translation>Das Muster „%1“ ist ungültig: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the &quot;[&quot; at character %1 has no &quot;]&quot; to close its list. To look for a &quot;[&quot; itself, write &quot;[[]&quot;.</source>
        <translation>zum „[“ an Zeichen %1 fehlt das „]“, das seine Liste schließt. Um nach einem „[“ selbst zu suchen, schreiben Sie „[[]“.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the range &quot;%1&quot; runs backwards. Write it as &quot;%2&quot;.</source>
        <translation>der Bereich „%1“ verläuft rückwärts. Schreiben Sie ihn als „%2“.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="+71"/>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spreadsheets (*.csv *.txt *.tsv *.xlsx *.ods);;CSV files (*.csv *.txt *.tsv);;Workbooks (*.xlsx *.ods);;All files (*)</source>
        <translation>Tabellen (*.csv *.txt *.tsv *.xlsx *.ods);;CSV-Dateien (*.csv *.txt *.tsv);;Arbeitsmappen (*.xlsx *.ods);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../data/collection/Formats.cpp" line="+193"/>
        <source>&quot;%1&quot; is too large an amount: amounts run from -$922,337,203,685,477.5808 to $922,337,203,685,477.5807.</source>
        <translation>„%1“ ist ein zu großer Betrag: Beträge reichen von -$922,337,203,685,477.5808 bis $922,337,203,685,477.5807.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; has more digits than an amount keeps: fifteen at most, counted from the first that is not zero.</source>
        <translation>„%1“ hat mehr Ziffern, als ein Betrag fasst: höchstens fünfzehn, gezählt ab der ersten, die nicht null ist.</translation>
    </message>
    <message>
        <location line="+327"/>
        <location line="+43"/>
        <source>&quot;%1&quot; is not an amount of money.</source>
        <translation>„%1“ ist kein Geldbetrag.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>„%1“ ist kein Datum.</translation>
    </message>
</context>
<context>
    <name>GcdFile</name>
    <message>
        <location filename="../data/gcd/GcdFile.cpp" line="+63"/>
        <source>There is no file %1.</source>
        <translation>Es gibt keine Datei %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a database, so not a Grand Comics Database file.</source>
        <translation>%1 ist keine Datenbank und damit keine Datei der Grand Comics Database.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a Grand Comics Database file that Pulpora reads: it lacks %2. The file was not changed.</source>
        <translation>%1 ist keine Datei der Grand Comics Database, die Pulpora lesen kann: Ihr fehlt %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The archive %1 cannot be read.</source>
        <translation>Das Archiv %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The archive %1 holds more than one database file; unpack the one to use and choose it.</source>
        <translation>Das Archiv %1 enthält mehr als eine Datenbankdatei; entpacken Sie die gewünschte und wählen Sie sie aus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 holds no .db or .sqlite file.</source>
        <translation>Das Archiv %1 enthält keine .db- oder .sqlite-Datei.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The archive %1 could not be unpacked into %2.</source>
        <translation>Das Archiv %1 konnte nicht nach %2 entpackt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking %1</source>
        <translation>%1 wird entpackt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 is damaged; nothing was unpacked.</source>
        <translation>Das Archiv %1 ist beschädigt; es wurde nichts entpackt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1 could not be written (%2); nothing was unpacked.</source>
        <translation>%1 konnte nicht geschrieben werden (%2); es wurde nichts entpackt.</translation>
    </message>
</context>
<context>
    <name>GcdIndex</name>
    <message>
        <location filename="../data/gcd/GcdIndex.cpp" line="+114"/>
        <source>Checking %1</source>
        <translation>%1 wird geprüft</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+102"/>
        <source>The look-up index %1 could not be written (%2).</source>
        <translation>Der Suchindex %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Indexing %1</source>
        <translation>%1 wird indiziert</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Finishing the look-up index</source>
        <translation>Suchindex wird fertiggestellt</translation>
    </message>
</context>
<context>
    <name>GcdLookup</name>
    <message>
        <location filename="../data/gcd/GcdLookup.cpp" line="+98"/>
        <source>The look-up index %1 cannot be read; choose the Grand Comics Database file again to build it.</source>
        <translation>Der Suchindex %1 kann nicht gelesen werden; wählen Sie die Datei der Grand Comics Database erneut, um ihn aufzubauen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Grand Comics Database file %1 cannot be read.</source>
        <translation>Die Datei der Grand Comics Database %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The issue %1 is not in the Grand Comics Database file %2.</source>
        <translation>Die Ausgabe %1 ist nicht in der Datei der Grand Comics Database %2 enthalten.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Comic data from the Grand Comics Database (comics.org), CC BY-SA 4.0</source>
        <translation>Comicdaten aus der Grand Comics Database (comics.org), CC BY-SA 4.0</translation>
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
        <translation>Die Datei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>its list of tables cannot be read</source>
        <translation>ihre Tabellenliste kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The column &quot;%1&quot; of the table %2 in &quot;%3&quot; holds neither text, numbers nor dates, so it cannot be converted.</source>
        <translation>Die Spalte „%1“ der Tabelle %2 in „%3“ enthält weder Text noch Zahlen noch Datumsangaben und kann daher nicht umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the value of &quot;%1&quot; in row %2 of the table %3 cannot be read</source>
        <translation>der Wert von „%1“ in Zeile %2 der Tabelle %3 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its table %1 holds %2 rows, but only %3 can be read</source>
        <translation>ihre Tabelle %1 enthält %2 Zeilen, aber nur %3 können gelesen werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+5"/>
        <source>it cannot be read as an Access database</source>
        <translation>sie kann nicht als Access-Datenbank gelesen werden</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>it is cut short</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its table %1 cannot be read</source>
        <translation>ihre Tabelle %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The converted collection failed its check (%1; %2 of %3 comics, %4 of %5 aliases).</source>
        <translation>Die umgewandelte Sammlung hat ihre Prüfung nicht bestanden (%1; %2 von %3 Comics, %4 von %5 Aliassen).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file &quot;%1&quot; is in the way of keeping the original.</source>
        <translation>Die Datei „%1“ verhindert, dass das Original aufbewahrt wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The original could not be kept as &quot;%1&quot; (%2).</source>
        <translation>Das Original konnte nicht als „%1“ aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Access 2007 format</source>
        <translation>Access-2007-Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet format</source>
        <translation>Jet-Format</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection cannot be written in the folder &quot;%1&quot; (%2).</source>
        <translation>Die umgewandelte Sammlung kann nicht im Ordner „%1“ geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The comics of &quot;%1&quot; could not be written into the converted collection (%2).</source>
        <translation>Die Comics aus „%1“ konnten nicht in die umgewandelte Sammlung geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection could not take the name &quot;%1&quot; (%2).</source>
        <translation>Die umgewandelte Sammlung konnte nicht in „%1“ umbenannt werden (%2).</translation>
    </message>
</context>
<context>
    <name>KnownExports</name>
    <message>
        <location filename="../data/transfer/KnownExports.cpp" line="+208"/>
        <source>Recognized: an export of %1</source>
        <translation>Erkannt: ein Export aus %1</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../data/upkeep/Maintenance.cpp" line="+54"/>
        <source>The collection %1 was not changed.</source>
        <translation>Die Sammlung %1 wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Die Sammlungsdatei %1 ist von einem anderen Programm gesperrt. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough room on the disk for the work file beside %1. Free some space and try again.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für die Arbeitsdatei neben %1. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file %1 is not a collection database, so it cannot be %2.</source>
        <translation type="vanished">Die Datei %1 ist keine Sammlungsdatenbank und kann daher nicht %2 werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 is damaged, so it cannot be compacted. Repair it with File &gt; Repair Database first.</source>
        <translation>Die Sammlungsdatei %1 ist beschädigt und kann daher nicht komprimiert werden. Reparieren Sie sie zuerst mit Datei &gt; Datenbank reparieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection file %1 is damaged beyond repair: its list of tables cannot be read. Restore it from a backup.</source>
        <translation>Die Sammlungsdatei %1 ist irreparabel beschädigt: Ihre Tabellenliste kann nicht gelesen werden. Stellen Sie sie aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The collection file %1 could not be %2.</source>
        <translation type="vanished">Die Sammlungsdatei %1 konnte nicht %2 werden.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The file %1 is not a collection database, so it cannot be compacted.</source>
        <translation>Die Datei %1 ist keine Sammlungsdatenbank und kann daher nicht komprimiert werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a collection database, so it cannot be repaired.</source>
        <translation>Die Datei %1 ist keine Sammlungsdatenbank und kann daher nicht repariert werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 could not be compacted.</source>
        <translation>Die Sammlungsdatei %1 konnte nicht komprimiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 could not be repaired.</source>
        <translation>Die Sammlungsdatei %1 konnte nicht repariert werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A file %1 is already there and could not be moved aside. It may hold a copy of the collection, so it was left alone: move or delete it, then try again.</source>
        <translation>Eine Datei %1 ist bereits vorhanden und konnte nicht beiseitegeschoben werden. Sie enthält vielleicht eine Kopie der Sammlung und wurde daher nicht angetastet: Verschieben oder löschen Sie sie und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The work file %1 could not be created.</source>
        <translation>Die Arbeitsdatei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>A work file %1 was left by a compaction or repair that did not finish. It is not the same as the collection and may hold something you need, so it was kept as %2.</source>
        <translation>Eine Arbeitsdatei %1 ist von einem nicht abgeschlossenen Komprimieren oder Reparieren übrig geblieben. Sie stimmt nicht mit der Sammlung überein und enthält vielleicht etwas, das Sie brauchen; sie wurde daher als %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The new copy of %1 failed its integrity check, so it was discarded.</source>
        <translation>Die neue Kopie von %1 hat die Integritätsprüfung nicht bestanden und wurde daher verworfen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The new copy of %1 held %2 rows of %3 instead of %4, so it was discarded.</source>
        <translation>Die neue Kopie von %1 enthielt %2 Zeilen von %3 statt %4 und wurde daher verworfen.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aliases</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>covers</source>
        <translation>Cover</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>want list entries</source>
        <translation>Suchlisteneinträge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rows of %1</source>
        <translation>Zeilen von %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 could be read.</source>
        <translation>Es konnten keine %1 gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 up to ID %2 could not be read.</source>
        <translation>%1 bis ID %2 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from ID %2 on could not be read.</source>
        <translation>%1 ab ID %2 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 with ID %2 could not be read.</source>
        <translation>%1 mit ID %2 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 with IDs %2 to %3 could not be read.</source>
        <translation>%1 mit den IDs %2 bis %3 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no rows</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 was damaged. It was rebuilt from every row that could still be read, with its indexes made anew: %2 were kept.</source>
        <translation>Die Sammlungsdatei %1 war beschädigt. Sie wurde aus allen noch lesbaren Zeilen neu aufgebaut, ihre Indizes wurden neu angelegt: %2 wurden behalten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Left out, for their definitions are not Pulpora&apos;s own and could not be made safely: %1.</source>
        <translation> Weggelassen, weil ihre Definitionen nicht von Pulpora stammen und nicht sicher angelegt werden konnten: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Nothing was lost.</source>
        <translation> Es ging nichts verloren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The damaged file was kept as %1.</source>
        <translation> Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The collection file %1 is sound; nothing needed repair.</source>
        <translation>Die Sammlungsdatei %1 ist in Ordnung; es musste nichts repariert werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The damaged file could not be kept as %1, so the repair was not put in its place.</source>
        <translation>Die beschädigte Datei konnte nicht als %1 aufbewahrt werden, daher wurde die Reparatur nicht an ihre Stelle gesetzt.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../widgets/Messages.cpp" line="+88"/>
        <source>%1 can show only %2 of the %3 characters of its stored value, and it has been changed. Saving keeps only what it holds now: %4 characters, &quot;%5&quot;. The rest of the stored value is lost.

Save the shortened value, or go back to it?</source>
        <translation>%1 kann vom gespeicherten Wert nur %2 der %3 Zeichen anzeigen, und der Inhalt wurde geändert. Beim Speichern bleibt nur, was jetzt darin steht: %4 Zeichen, „%5“. Der Rest des gespeicherten Werts geht verloren.

Den gekürzten Wert speichern oder zurückgehen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Shortened</source>
        <translation>Gekürzt &amp;speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <location filename="../data/files/PartFiles.cpp" line="+80"/>
        <source>no free name</source>
        <translation>kein freier Name</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="-44"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="-119"/>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue Date</source>
        <translation>Erschienen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Figuren im Comic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Serientitel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Teile insgesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Coverpreis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near Mint Value</source>
        <translation>Near-Mint-Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Tuscher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penciled By</source>
        <translation>Zeichner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written By</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Volume</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Aufgedruckte Nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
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
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed By</source>
        <translation>Signiert von</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>GCD-Ausgabe</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../data/collection/RecordSource.cpp" line="+114"/>
        <source>The record source &quot;%1&quot; has no ID column.</source>
        <translation>Die Datensatzquelle „%1“ hat keine ID-Spalte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No collection is open.</source>
        <translation>Es ist keine Sammlung geöffnet.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The record is not being edited.</source>
        <translation>Der Datensatz wird nicht bearbeitet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field cannot be changed.</source>
        <translation>Das Feld kann nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no current record.</source>
        <translation>Es gibt keinen aktuellen Datensatz.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The record was deleted by another window.</source>
        <translation>Der Datensatz wurde in einem anderen Fenster gelöscht.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../data/files/RegularFile.cpp" line="+22"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a link to %1, which is %2, not a regular file</source>
        <translation>sie ist ein Link auf %1, und das ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <location filename="../side_windows/ReportEngine.cpp" line="+45"/>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>The report template &quot;%1&quot; names the field &quot;%2&quot; at %3, but the record source &quot;%4&quot; has no such field.</source>
        <translation>Die Berichtsvorlage „%1“ nennt in %3 das Feld „%2“, aber die Datensatzquelle „%4“ hat kein solches Feld.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>Die Datenbank „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report template &quot;%1&quot; reads the record source &quot;%2&quot; at %3, but the database &quot;%4&quot; has no table or saved view of that name.</source>
        <translation>Die Berichtsvorlage „%1“ liest in %3 die Datensatzquelle „%2“, aber die Datenbank „%4“ hat keine Tabelle und keine gespeicherte Sicht dieses Namens.</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+62"/>
        <source>The database &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Datenbank „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The report template &quot;%1&quot; sums the field &quot;%2&quot; at %3, but that field holds text.</source>
        <translation>Die Berichtsvorlage „%1“ summiert in %3 das Feld „%2“, aber dieses Feld enthält Text.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report template &quot;%1&quot; does not fit on the page: its bands need %2 in of the %3 in between the margins.</source>
        <translation>Die Berichtsvorlage „%1“ passt nicht auf die Seite: Ihre Bereiche brauchen %2 Zoll von den %3 Zoll zwischen den Rändern.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation>Der Bericht konnte nicht an den Drucker „%1“ gesendet werden.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The printer stopped at page %1 of the report.</source>
        <translation>Der Drucker hat bei Seite %1 des Berichts angehalten.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>(too large)</source>
        <translation>(zu groß)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The report template &quot;%1&quot; does not exist.</source>
        <translation>Die Berichtsvorlage „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The report template &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Berichtsvorlage „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; is not a report template (%2: %3).</source>
        <translation>Die Datei „%1“ ist keine Berichtsvorlage (%2: %3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report template &quot;%1&quot; has an error at %2: %3.</source>
        <translation>Die Berichtsvorlage „%1“ hat in %2 einen Fehler: %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The report template &quot;%1&quot; names no database.</source>
        <translation>Die Berichtsvorlage „%1“ nennt keine Datenbank.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <location filename="../side_windows/ReportTemplate.cpp" line="+54"/>
        <source>a &quot;}&quot; closes nothing (write &quot;}}&quot; for a brace)</source>
        <translation>ein „}“ schließt nichts (schreiben Sie „}}“ für eine geschweifte Klammer)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a &quot;{&quot; is never closed (write &quot;{{&quot; for a brace)</source>
        <translation>ein „{“ wird nie geschlossen (schreiben Sie „{{“ für eine geschweifte Klammer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;{%1}&quot; is not one of {page}, {pages} and {date}</source>
        <translation>„{%1}“ ist nicht {page}, {pages} oder {date}</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>text &quot;%1&quot; is out of place here</source>
        <translation>der Text „%1“ ist hier fehl am Platz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 holds no elements</source>
        <translation>%1 nimmt keine Elemente auf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no attribute &quot;%2&quot;</source>
        <translation>%1 hat kein Attribut „%2“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 needs a &quot;%2&quot;</source>
        <translation>%1 braucht ein „%2“</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot; is &quot;%3&quot;, not a length such as &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; or &quot;1cm&quot;</source>
        <translation>%1 „%2“ ist „%3“, keine Länge wie „12pt“, „0.5in“, „10mm“ oder „1cm“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; is longer than 100 inches</source>
        <translation>%1 „%2“ ist länger als 100 Zoll</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; must be a number from %3 to %4</source>
        <translation>%1 „%2“ muss eine Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 &quot;%2&quot; must be &quot;yes&quot; or &quot;no&quot;</source>
        <translation>%1 „%2“ muss „yes“ oder „no“ sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 names no font</source>
        <translation>%1 nennt keine Schriftart</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>its first element is %1, not &lt;report&gt;</source>
        <translation>ihr erstes Element ist %1, nicht &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds no elements</source>
        <translation>sie enthält keine Elemente</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+105"/>
        <source>the report has a second %1</source>
        <translation>der Bericht hat ein zweites %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>%1 is not an element of a report</source>
        <translation>%1 ist kein Element eines Berichts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the report has no &lt;data&gt; naming its record source</source>
        <translation>der Bericht hat kein &lt;data&gt;, das seine Datensatzquelle nennt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a paper size such as &quot;Letter&quot;, &quot;Legal&quot; or &quot;A4&quot;</source>
        <translation>„%1“ ist keine Papiergröße wie „Letter“, „Legal“ oder „A4“</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;page&gt; &quot;orientation&quot; must be &quot;portrait&quot; or &quot;landscape&quot;</source>
        <translation>&lt;page&gt; „orientation“ muss „portrait“ oder „landscape“ sein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the margins leave nothing of the page</source>
        <translation>die Ränder lassen nichts von der Seite übrig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not an element of &lt;data&gt;</source>
        <translation>%1 ist kein Element von &lt;data&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;sort&gt; &quot;order&quot; must be &quot;ascending&quot; or &quot;descending&quot;</source>
        <translation>&lt;sort&gt; „order“ muss „ascending“ oder „descending“ sein</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not an element of &lt;group&gt;</source>
        <translation>%1 ist kein Element von &lt;group&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 needs a &quot;height&quot;</source>
        <translation>%1 braucht ein „height“</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a &lt;field&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>ein &lt;field&gt; gehört in &lt;detail&gt;, &lt;group-header&gt; oder &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a &lt;summary&gt; belongs in &lt;group-footer&gt; or &lt;report-footer&gt;</source>
        <translation>ein &lt;summary&gt; gehört in &lt;group-footer&gt; oder &lt;report-footer&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;summary&gt; of function &quot;sum&quot; needs a &quot;field&quot;</source>
        <translation>ein &lt;summary&gt; mit der Funktion „sum“ braucht ein „field“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;summary&gt; &quot;function&quot; must be &quot;count&quot; or &quot;sum&quot;</source>
        <translation>&lt;summary&gt; „function“ muss „count“ oder „sum“ sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;cover&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>ein &lt;cover&gt; gehört in &lt;detail&gt;, &lt;group-header&gt; oder &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not an element of a band</source>
        <translation>%1 ist kein Element eines Bereichs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs a &quot;width&quot;</source>
        <translation>%1 braucht ein „width“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &quot;align&quot; must be &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>%1 „align“ muss „left“, „center“ oder „right“ sein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;format&quot; must be &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; or &quot;date&quot;</source>
        <translation>%1 „format“ muss „auto“, „text“, „number“, „money“ oder „date“ sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>in this &lt;text&gt;, %1</source>
        <translation>in diesem &lt;text&gt;: %1</translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message>
        <location filename="../data/scan/ScanRun.cpp" line="+67"/>
        <source>The scan held no barcode.</source>
        <translation>Der Scan enthielt keinen Barcode.</translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>you have %n copies</source>
        <translation>
            <numerusform>Sie haben %n Exemplar</numerusform>
            <numerusform>Sie haben %n Exemplare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../data/collection/Schema.cpp" line="+31"/>
        <source>The built-in resource %1 is missing.</source>
        <translation>Die eingebaute Ressource %1 fehlt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step %1 of the upgrade left %2 rows in the table %3, which held %4.</source>
        <translation>Schritt %1 der Aktualisierung hinterließ %2 Zeilen in der Tabelle %3, die %4 enthielt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step %1 of the upgrade did not make the order %2.</source>
        <translation>Schritt %1 der Aktualisierung hat die Sortierung %2 nicht angelegt.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection file %1 could not be kept as %2 before its upgrade, so it was not changed.</source>
        <translation>Die Sammlungsdatei %1 konnte vor ihrer Aktualisierung nicht als %2 aufbewahrt werden und wurde daher nicht verändert.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The %1 %2 is not one definition of a %1.</source>
        <translation>Der Eintrag %1 %2 ist keine einzelne Definition vom Typ %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The collection file %1 was made by a newer version of Pulpora (its collection version is %2; this version of Pulpora reads collections up to version %3). It was not changed: open it with the newer version.</source>
        <translation>Die Sammlungsdatei %1 wurde von einer neueren Version von Pulpora erstellt (ihre Sammlungsversion ist %2; diese Version von Pulpora liest Sammlungen bis Version %3). Sie wurde nicht verändert: Öffnen Sie sie mit der neueren Version.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The collection file %1 could not be upgraded from version %2 to version %3, so it was not changed.

(%4)</source>
        <translation>Die Sammlungsdatei %1 konnte nicht von Version %2 auf Version %3 aktualisiert werden und wurde daher nicht verändert.

(%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Keeping a copy of the collection as it was...</source>
        <translation>Eine Kopie der Sammlung im bisherigen Zustand wird aufbewahrt...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bringing the collection up to version %1 of %2...</source>
        <translation>Die Sammlung wird auf Version %1 von %2 gebracht...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving the upgraded collection...</source>
        <translation>Die aktualisierte Sammlung wird gespeichert...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The collection file %1 held views, indexes or triggers that are not as Pulpora makes them: %2. They were made again as Pulpora makes them, so that the collection shows and saves what it should. No comic was changed.</source>
        <translation>Die Sammlungsdatei %1 enthielt Sichten, Indizes oder Trigger, die nicht so sind, wie Pulpora sie anlegt: %2. Sie wurden so neu angelegt, wie Pulpora sie anlegt, damit die Sammlung anzeigt und speichert, was sie soll. Kein Comic wurde verändert.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not rename %1 to %2.</source>
        <translation>%1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../data/collection/SearchField.cpp" line="+18"/>
        <source>Comic Title</source>
        <translation>Comictitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Series Title</source>
        <translation>Serientitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inked By</source>
        <translation>Tuscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penciled By</source>
        <translation>Zeichner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written By</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issue Label</source>
        <translation>Aufgedruckte Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Auflage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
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
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed</source>
        <translation>Signiert</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <location filename="../data/collection/SortOrders.cpp" line="+15"/>
        <source>Comic &amp;Title</source>
        <translation>Comic&amp;titel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Publisher</source>
        <translation>&amp;Verlag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Series Title</source>
        <translation>&amp;Serientitel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series Title</source>
        <translation>Serientitel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue &amp;Date</source>
        <translation>&amp;Erschienen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Inked By</source>
        <translation>T&amp;uscher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Penciled By</source>
        <translation>&amp;Zeichner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Written By</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Condition</source>
        <translation>Zusta&amp;nd</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cover &amp;Price</source>
        <translation>Cover&amp;preis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mint Value</source>
        <translation>&amp;Mint-Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current &amp;Value</source>
        <translation>Aktueller &amp;Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;urchase Price</source>
        <translation>&amp;Kaufpreis</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+35"/>
        <source>The collection file &quot;%1&quot; does not exist.</source>
        <translation>Die Sammlungsdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a collection database.</source>
        <translation>Die Datei „%1“ ist keine Sammlungsdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is damaged.</source>
        <translation>Die Sammlungsdatei „%1“ ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is locked by another program. Close that program and start Pulpora again.</source>
        <translation>Die Sammlungsdatei „%1“ ist von einem anderen Programm gesperrt. Schließen Sie dieses Programm und starten Sie Pulpora erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file &quot;%1&quot; could not be opened.</source>
        <translation>Die Sammlungsdatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The COMICS table has columns that the converted collection does not hold: %1.</source>
        <translation>Die Tabelle COMICS hat Spalten, die die umgewandelte Sammlung nicht enthält: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has tables that the converted collection does not use: %1.</source>
        <translation>Die Datei hat Tabellen, die die umgewandelte Sammlung nicht verwendet: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no table of character aliases, so the alias list starts empty.</source>
        <translation>Die Datei hat keine Tabelle mit Aliassen der Figuren, daher beginnt die Aliasliste leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was converted.

%1

Everything is still in the original, &quot;%2&quot;.</source>
        <translation>Die Sammlung wurde umgewandelt.

%1

Alles ist weiterhin im Original „%2“ enthalten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Pulpora has left the file as it was.</source>
        <translation>

Pulpora hat die Datei unverändert gelassen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The collection could not be converted.

%1

The original file is unchanged.</source>
        <translation>Die Sammlung konnte nicht umgewandelt werden.

%1

Die Originaldatei ist unverändert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The collection &quot;%1&quot; is kept in the Access 2007 database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>Die Sammlung „%1“ liegt im Datenbankformat von Access 2007 vor. Pulpora wandelt sie unter demselben Namen in sein eigenes Format um.

Die Originaldatei wird unverändert daneben als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection &quot;%1&quot; is kept in the older Jet database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>Die Sammlung „%1“ liegt im älteren Jet-Datenbankformat vor. Pulpora wandelt sie unter demselben Namen in sein eigenes Format um.

Die Originaldatei wird unverändert daneben als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>

Pulpora can repair it now: every comic that can still be read is kept, and if any are lost the damaged file is kept beside the repaired one.</source>
        <translation>

Pulpora kann sie jetzt reparieren: Jeder noch lesbare Comic bleibt erhalten, und falls welche verloren gehen, wird die beschädigte Datei neben der reparierten aufbewahrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Welcome to Pulpora. You have no collection yet; Pulpora will keep yours in &quot;%1&quot;.

Start with the sample collection, to look around, with an empty one, or with the comics of a spreadsheet?</source>
        <translation>Willkommen bei Pulpora. Sie haben noch keine Sammlung; Pulpora legt Ihre in „%1“ ab.

Möchten Sie mit der Beispielsammlung beginnen, um sich umzusehen, mit einer leeren Sammlung oder mit den Comics aus einer Tabelle?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Sample Collection</source>
        <translation>&amp;Beispielsammlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Empty Collection</source>
        <translation>&amp;Leere Sammlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import a Spreadsheet...</source>
        <translation>Tabelle &amp;importieren...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection &quot;%1&quot; could not be made in the folder &quot;%2&quot;.

(%3)</source>
        <translation>Die Sammlung „%1“ konnte im Ordner „%2“ nicht angelegt werden.

(%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upgrading the collection...</source>
        <translation>Die Sammlung wird aktualisiert...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The collection &quot;%1&quot; was brought up to this version of Pulpora. The file as it was is kept beside it as &quot;%2&quot;.</source>
        <translation>Die Sammlung „%1“ wurde auf den Stand dieser Pulpora-Version gebracht. Die Datei im vorherigen Zustand wird daneben als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+28"/>
        <source>pulpora: Pulpora needs a graphical desktop session: run it from a terminal of your desktop, not over a plain SSH connection.
</source>
        <translation>pulpora: Pulpora benötigt eine grafische Desktopsitzung: Starten Sie es aus einem Terminal Ihres Desktops, nicht über eine einfache SSH-Verbindung.
</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../data/collection/Statistics.cpp" line="+86"/>
        <source>No publisher</source>
        <translation>Kein Verlag</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1s</source>
        <translation>%1er</translation>
    </message>
</context>
<context>
    <name>TaskProgressDialog</name>
    <message>
        <location filename="../widgets/TaskProgress.cpp" line="+25"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TellicoReader</name>
    <message>
        <location filename="../data/transfer/TellicoReader.cpp" line="+80"/>
        <source>it is not a whole zip archive</source>
        <translation>sie ist kein vollständiges ZIP-Archiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds no %1</source>
        <translation>sie enthält kein %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its %1 cannot be unpacked</source>
        <translation>ihr %1 kann nicht entpackt werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 is not well-formed XML at line %2: %3</source>
        <translation>ihr %1 ist in Zeile %2 kein wohlgeformtes XML: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read as a Tellico collection: %2.</source>
        <translation>Die Datei %1 kann nicht als Tellico-Sammlung gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>its %1 holds no Tellico collection</source>
        <translation>ihr %1 enthält keine Tellico-Sammlung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its collection is not one of comic books</source>
        <translation>ihre Sammlung ist keine Comicsammlung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its collection declares no fields</source>
        <translation>ihre Sammlung legt keine Felder fest</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../transfer/TransferCommands.cpp" line="+31"/>
        <source>%1 written to &quot;%2&quot;.</source>
        <translation>%1 in „%2“ geschrieben.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Import Comics</source>
        <translation>Comics importieren</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+42"/>
        <location line="+12"/>
        <source>Export Comics</source>
        <translation>Comics exportieren</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>CSV-Dateien (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comics.csv</source>
        <translation>Comics.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Writing the comics to &quot;%1&quot;...</source>
        <translation>Comics werden in „%1“ geschrieben...</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n comics written...</source>
        <translation>
            <numerusform>%n Comic geschrieben...</numerusform>
            <numerusform>%n Comics geschrieben...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n comics</source>
        <translation>
            <numerusform>%n Comic</numerusform>
            <numerusform>%n Comics</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The comics could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Die Comics konnten nicht aus der Sammlung „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Import Aliases</source>
        <translation>Aliasse importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Aliases</source>
        <translation>Aliasse exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases.csv</source>
        <translation>Aliasse.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no character: %1</source>
        <translation>Übersprungen, bereits in der Liste oder ohne Figur: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Die Aliasse konnten nicht zur Sammlung „%1“ hinzugefügt werden: %2

Die Liste ist unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The aliases could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Die Aliasse konnten nicht aus der Sammlung „%1“ gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n aliases</source>
        <translation>
            <numerusform>%n Alias</numerusform>
            <numerusform>%n Aliasse</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Want List</source>
        <translation>Suchliste importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Want List</source>
        <translation>Suchliste exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Want List.csv</source>
        <translation>Suchliste.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no title: %1</source>
        <translation>Übersprungen, bereits in der Liste oder ohne Titel: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The want list could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Die Suchliste konnte nicht zur Sammlung „%1“ hinzugefügt werden: %2

Die Liste ist unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The want list could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Die Suchliste konnte nicht aus der Sammlung „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
</context>
<context>
    <name>WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most I Would Pay</source>
        <translation>Höchstpreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Still Wanted First</source>
        <translation>Noch gesuchte zuerst</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../data/transfer/WorkbookReader.cpp" line="+57"/>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 cannot be read: it is a damaged zip file.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist eine beschädigte ZIP-Datei.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part %1</source>
        <translation>ihr fehlt der Teil %1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file %1 is a zip file, but not a workbook (.xlsx or .ods).</source>
        <translation>Die Datei %1 ist eine ZIP-Datei, aber keine Arbeitsmappe (.xlsx oder .ods).</translation>
    </message>
    <message>
        <location line="+333"/>
        <location line="+150"/>
        <source>a cell of row %1 lies beyond the last column</source>
        <translation>eine Zelle der Zeile %1 liegt hinter der letzten Spalte</translation>
    </message>
    <message>
        <source>text kept in its cells (inline strings)</source>
        <translation type="vanished">direkt in den Zellen abgelegten Text (Inline-Strings)</translation>
    </message>
    <message>
        <source>cells of true or false values</source>
        <translation type="vanished">Zellen mit den Werten wahr oder falsch</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">Nein</translation>
    </message>
    <message>
        <location line="-636"/>
        <source>The file %1 cannot be read: it is a damaged workbook (%2).</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist eine beschädigte Arbeitsmappe (%2).</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which cannot be read from it; saved as CSV from a spreadsheet program, it can be imported.</source>
        <translation type="vanished">Die Arbeitsmappe %1 enthält %2, was sich daraus nicht lesen lässt; als CSV aus einem Tabellenprogramm gespeichert, kann sie importiert werden.</translation>
    </message>
    <message>
        <location line="+726"/>
        <source>The workbook %1 has no sheet.</source>
        <translation>Die Arbeitsmappe %1 hat kein Tabellenblatt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The workbook %1 has no sheet &quot;%2&quot;; its sheets are: %3.</source>
        <translation>Die Arbeitsmappe %1 hat kein Tabellenblatt „%2“; ihre Tabellenblätter sind: %3.</translation>
    </message>
</context>
<context>
    <name>WriteAccess</name>
    <message>
        <location filename="../data/files/WriteAccess.cpp" line="+38"/>
        <source>The folder &quot;%1&quot; that holds the collection file &quot;%2&quot; is read-only.</source>
        <translation>Der Ordner „%1“ mit der Sammlungsdatei „%2“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is read-only.</source>
        <translation>Die Sammlungsdatei „%1“ ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <location filename="../data/transfer/XlsxExport.cpp" line="+482"/>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>a sheet holds %L1 comics at most.</source>
        <translation>ein Tabellenblatt fasst höchstens %L1 Comics.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>the %1 of the comic with ID %2 is longer than the %L3 characters a cell holds.</source>
        <translation>der Inhalt von %1 beim Comic mit der ID %2 ist länger als die %L3 Zeichen, die eine Zelle fasst.</translation>
    </message>
</context>
<context>
    <name>pulpora::AboutFrm</name>
    <message>
        <location filename="../side_windows/AboutFrm.cpp" line="+28"/>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Pulpora developers</source>
        <translation>Copyright © 2026 Die Pulpora-Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Pulpora developers</source>
        <translation>Die Pulpora-Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: the Pulpora repository</source>
        <translation>Quellcode: das Pulpora-Repository</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No warranty: see %1</source>
        <translation>Keine Garantie: siehe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt %1 and SQLite %2</source>
        <translation>Qt %1 und SQLite %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection: %1</source>
        <translation>Die Sammlung: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings: %1</source>
        <translation>Die Einstellungen: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Pulpora</source>
        <translation>Über Pulpora</translation>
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
        <translation>Aliasse der Comicfiguren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
</context>
<context>
    <name>pulpora::BackupCommand</name>
    <message>
        <location filename="../main_window/BackupCommand.cpp" line="+27"/>
        <source>Back Up Collection</source>
        <translation>Sammlung sichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Sammlungen (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup cannot replace the collection file &quot;%1&quot; itself. Choose another name or place.</source>
        <translation>Die Sicherung kann die Sammlungsdatei „%1“ nicht selbst ersetzen. Wählen Sie einen anderen Namen oder Ort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking the backup &quot;%1&quot;...</source>
        <translation>Sicherung „%1“ wird geprüft...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backing up the collection to &quot;%1&quot;...</source>
        <translation>Sammlung wird in „%1“ gesichert...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The collection was not backed up.</source>
        <translation>Die Sammlung wurde nicht gesichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup was cancelled; no file was written.</source>
        <translation>Die Sicherung wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was backed up to &quot;%1&quot;.</source>
        <translation>Die Sammlung wurde in „%1“ gesichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backed up to &quot;%1&quot;.</source>
        <translation>In „%1“ gesichert.</translation>
    </message>
</context>
<context>
    <name>pulpora::CameraReader</name>
    <message>
        <location filename="../scan/CameraReader.cpp" line="+32"/>
        <source>Camera picture</source>
        <translation>Kamerabild</translation>
    </message>
</context>
<context>
    <name>pulpora::CollectionListFrm</name>
    <message>
        <location filename="../overview/CollectionListFrm.cpp" line="+106"/>
        <source>Collection List</source>
        <translation>Sammlungsliste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right-click, or press the menu key, to choose the columns shown.</source>
        <translation>Mit Rechtsklick oder der Menütaste wählen Sie die angezeigten Spalten.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Issues and their copies</source>
        <translation>Ausgaben und ihre Exemplare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Group Copies</source>
        <translation>Exemplare &amp;gruppieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per issue with its copies; open one to see its copies.</source>
        <translation>Eine Zeile je Ausgabe mit ihren Exemplaren; öffnen Sie eine, um ihre Exemplare zu sehen.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save the comic being edited in the main window before sorting.</source>
        <translation>Speichern Sie vor dem Sortieren den Comic, der im Hauptfenster bearbeitet wird.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The collection file &quot;%1&quot; could not be searched: %2</source>
        <translation>Die Sammlungsdatei „%1“ konnte nicht durchsucht werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No title at or after &quot;%1&quot;.</source>
        <translation>Kein Titel bei oder nach „%1“.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save the comic being edited in the main window before choosing another.</source>
        <translation>Speichern Sie den Comic, der im Hauptfenster bearbeitet wird, bevor Sie einen anderen wählen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The copies of the collection file &quot;%1&quot; could not be grouped: %2</source>
        <translation>Die Exemplare der Sammlungsdatei „%1“ konnten nicht gruppiert werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln issues</source>
        <translation>
            <numerusform>%Ln Ausgabe</numerusform>
            <numerusform>%Ln Ausgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln comics</source>
        <translation>
            <numerusform>%Ln Comic</numerusform>
            <numerusform>%Ln Comics</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::CompactFrm</name>
    <message>
        <location filename="../upkeep/CompactFrm.cpp" line="+11"/>
        <source>Compact Database</source>
        <translation>Datenbank komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Compact the Database.</source>
        <translation>Klicken Sie auf OK, wenn Sie die Datenbank komprimieren möchten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compact</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compacting Comics Database</source>
        <translation>Comic-Datenbank wird komprimiert</translation>
    </message>
</context>
<context>
    <name>pulpora::CopyGroupModel</name>
    <message>
        <location filename="../data/collection/CopyGroupModel.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vol</source>
        <translation>Bd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best Grade</source>
        <translation>Bester Zustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverCommands</name>
    <message>
        <location filename="../main_window/CoverCommands.cpp" line="+27"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

Das Cover des Comics wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Set Cover</source>
        <translation>Cover festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+14"/>
        <source>The clipboard&apos;s image</source>
        <translation>Das Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The clipboard holds no image. Copy a cover picture or an image file, then paste it again.</source>
        <translation>Die Zwischenablage enthält kein Bild. Kopieren Sie ein Coverbild oder eine Bilddatei und fügen Sie es erneut ein.</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverFrm</name>
    <message>
        <location filename="../side_windows/CoverFrm.cpp" line="+17"/>
        <location line="+26"/>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover: %1</source>
        <translation>Cover: %1</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverView</name>
    <message>
        <location filename="../widgets/CoverView.cpp" line="+38"/>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The cover cannot be read:
%1</source>
        <translation>Das Cover kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No cover</source>
        <translation>Kein Cover</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 × %2 pixels, %3</source>
        <translation>%1 × %2 Pixel, %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>The dropped image</source>
        <translation>Das abgelegte Bild</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The dropped address %1 is not a file on this computer; save the image first, then drop the file.</source>
        <translation>Die abgelegte Adresse %1 ist keine Datei auf diesem Computer; speichern Sie das Bild zuerst und legen Sie dann die Datei ab.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

Das Cover des Comics wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>pulpora::DataControl</name>
    <message>
        <location filename="../widgets/DataControl.cpp" line="+35"/>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>pulpora::DataGrid</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+144"/>
        <source>The %1 cell</source>
        <translation>Die Zelle %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The %1 column cannot take this value. %2</source>
        <translation>Die Spalte %1 kann diesen Wert nicht aufnehmen. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change could not be saved in the collection file &quot;%1&quot;.</source>
        <translation>Die Änderung konnte nicht in der Sammlungsdatei „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is kept here: try again, or press Esc to undo it.</source>
        <translation> Sie bleibt hier erhalten: Versuchen Sie es erneut oder drücken Sie Esc, um sie rückgängig zu machen.</translation>
    </message>
</context>
<context>
    <name>pulpora::GcdCommands</name>
    <message>
        <location filename="../main_window/GcdCommands.cpp" line="+45"/>
        <source>Comic Database</source>
        <translation>Comic-Datenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the look-up index of &quot;%1&quot;...</source>
        <translation>Suchindex für „%1“ wird erstellt...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The look-up index of &quot;%1&quot; could not be made.

(%2)</source>
        <translation>Der Suchindex für „%1“ konnte nicht erstellt werden.

(%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use GCD Data File</source>
        <translation>GCD-Datei verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GCD data (*.zip *.sqlite *.sqlite3 *.db);;All files (*)</source>
        <translation>GCD-Daten (*.zip *.sqlite *.sqlite3 *.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No GCD data file was chosen; the one in use is unchanged.</source>
        <translation>Es wurde keine GCD-Datei gewählt; die verwendete bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look-ups read &quot;%1&quot;.</source>
        <translation>Nachschlagen verwendet „%1“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Grand Comics Database file is in use. Download its SQLite file from comics.org, then choose it with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Es wird keine Datei der Grand Comics Database verwendet. Laden Sie deren SQLite-Datei von comics.org herunter und wählen Sie sie dann mit Datei &gt; Comic-Datenbank &gt; GCD-Datei verwenden aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The GCD data file &quot;%1&quot; is no longer there. Choose it again with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Die GCD-Datei „%1“ ist nicht mehr vorhanden. Wählen Sie sie erneut mit Datei &gt; Comic-Datenbank &gt; GCD-Datei verwenden aus.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the GCD</source>
        <translation>der GCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filled from the GCD&apos;s %1 %2: click Save to keep it.</source>
        <translation>Aus der GCD gefüllt: %1 %2. Klicken Sie auf Speichern, um es zu übernehmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chosen issue could not be read from &quot;%1&quot;.

(%2)</source>
        <translation>Die gewählte Ausgabe konnte nicht aus „%1“ gelesen werden.

(%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No series of the GCD is named &quot;%1&quot;. Look the comic up with Record &gt; Look Up to tie it to its GCD issue.</source>
        <translation>Keine Serie der GCD heißt „%1“. Schlagen Sie den Comic mit Datensatz &gt; Nachschlagen nach, um ihn mit seiner GCD-Ausgabe zu verknüpfen.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Added %n issues to the want list.</source>
        <translation>
            <numerusform>%n Ausgabe zur Suchliste hinzugefügt.</numerusform>
            <numerusform>%n Ausgaben zur Suchliste hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not added to the want list.</source>
        <translation>Die Ausgaben wurden nicht zur Suchliste hinzugefügt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The series of &quot;%1&quot; could not be read.</source>
        <translation>Die Serie von „%1“ konnte nicht gelesen werden.</translation>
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
        <translation>Pulpora-Hilfe</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>pulpora::HistoryCommands</name>
    <message>
        <location filename="../main_window/HistoryCommands.cpp" line="+27"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cover of</source>
        <translation>Cover von</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Import of %Ln aliases</source>
        <translation>
            <numerusform>Import von %Ln Alias</numerusform>
            <numerusform>Import von %Ln Aliassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Import of %Ln comics</source>
        <translation>
            <numerusform>Import von %Ln Comic</numerusform>
            <numerusform>Import von %Ln Comics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+46"/>
        <source>Take back the import of %Ln comics?</source>
        <translation>
            <numerusform>Den Import von %Ln Comic rückgängig machen?</numerusform>
            <numerusform>Den Import von %Ln Comics rückgängig machen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Bring back the import of %Ln comics?</source>
        <translation>
            <numerusform>Den Import von %Ln Comic wiederherstellen?</numerusform>
            <numerusform>Den Import von %Ln Comics wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Import</source>
        <translation>Import &amp;rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo Import</source>
        <translation>Import &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Taking back the %1...</source>
        <translation type="vanished">Wird rückgängig gemacht: %1...</translation>
    </message>
    <message>
        <source>Bringing back the %1...</source>
        <translation type="vanished">Wird wiederhergestellt: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taking back: %1...</source>
        <translation>Wird rückgängig gemacht: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bringing back: %1...</source>
        <translation>Wird wiederhergestellt: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was not undone.</source>
        <translation>%1 wurde nicht rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 was not redone.</source>
        <translation>%1 wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be undone: another program has changed this %2 since.</source>
        <translation>%1 kann nicht rückgängig gemacht werden: Ein anderes Programm hat diesen %2 seitdem geändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be redone: another program has changed this %2 since.</source>
        <translation>%1 kann nicht wiederhergestellt werden: Ein anderes Programm hat diesen %2 seitdem geändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed, and the step has left the undo history.</source>
        <translation>Es wurde nichts geändert, und der Schritt wurde aus dem Rückgängig-Verlauf entfernt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not undone: %1.</source>
        <translation>Nicht rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not redone: %1.</source>
        <translation>Nicht wiederhergestellt: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 was done, but the comic cannot be shown now.</source>
        <translation>%1 wurde ausgeführt, aber der Comic kann jetzt nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deleted &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>„%1“ gelöscht. Strg+Z macht das rückgängig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ends the undo history: the changes made so far can no longer be undone.

Continue?</source>
        <translation>%1 beendet den Rückgängig-Verlauf: Die bisherigen Änderungen lassen sich danach nicht mehr rückgängig machen.

Fortfahren?</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportFrm</name>
    <message>
        <location filename="../transfer/ImportFrm.cpp" line="+37"/>
        <source>(keep in the Note)</source>
        <translation>(in den Notizen behalten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(ignore)</source>
        <translation>(ignorieren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cover image file)</source>
        <translation>(Cover-Bilddatei)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import Comics</source>
        <translation>Comics importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics from %1</source>
        <translation>Comics aus %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Separator</source>
        <translation>&amp;Trennzeichen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;haracters</source>
        <translation>&amp;Zeichensatz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Sheet:</source>
        <translation>Tabe&amp;llenblatt:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Where each column of the file goes</source>
        <translation>&amp;Wohin jede Spalte der Datei kommt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each column of the file goes</source>
        <translation>Wohin jede Spalte der Datei kommt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column of the file</source>
        <translation>Spalte der Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First value</source>
        <translation>Erster Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;The first %1 rows as they will be stored (a marked cell has a note)</source>
        <translation>&amp;Die ersten %1 Zeilen, wie sie gespeichert werden (eine markierte Zelle hat eine Notiz)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first rows as they will be stored</source>
        <translation>Die ersten Zeilen, wie sie gespeichert werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A comic whose title and issue are &amp;already there</source>
        <translation>Ein Comic, dessen Titel und Ausgabe &amp;bereits vorhanden sind,</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is skipped</source>
        <translation>wird übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is added again</source>
        <translation>wird erneut hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>updates the one there</source>
        <translation>aktualisiert den vorhandenen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rows read</source>
        <translation>Gelesene Zeilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+230"/>
        <source>%v of %m rows</source>
        <translation>%v von %m Zeilen</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Where %1 goes</source>
        <translation>Ziel für %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Choose the column of the file that holds the title.</source>
        <translation>Wählen Sie die Spalte der Datei, die den Titel enthält.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p %</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The comics could not be imported into the collection &quot;%1&quot;: %2

The collection is as it was.</source>
        <translation>Die Comics konnten nicht in die Sammlung „%1“ importiert werden: %2

Die Sammlung ist unverändert.</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportSummaryFrm</name>
    <message>
        <location filename="../transfer/ImportSummaryFrm.cpp" line="+19"/>
        <source>Import Comics</source>
        <translation>Comics importieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Rows and cells that needed a note</source>
        <translation>&amp;Zeilen und Zellen, die eine Notiz brauchten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rows and cells that needed a note</source>
        <translation>Zeilen und Zellen, die eine Notiz brauchten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Save Notes as CSV...</source>
        <translation>Notizen als CSV &amp;speichern...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save the Import&apos;s Notes</source>
        <translation>Notizen des Imports speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import notes.csv</source>
        <translation>Importnotizen.csv</translation>
    </message>
</context>
<context>
    <name>pulpora::LookUpFrm</name>
    <message>
        <location filename="../lookup/LookUpFrm.cpp" line="+20"/>
        <source>Look Up in the Grand Comics Database</source>
        <translation>In der Grand Comics Database nachschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title and &amp;issue, barcode or ISBN</source>
        <translation>Titel und &amp;Ausgabe, Barcode oder ISBN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title and issue, barcode or ISBN</source>
        <translation>Titel und Ausgabe, Barcode oder ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues found</source>
        <translation>Gefundene Ausgaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Cover-Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>F&amp;ill</source>
        <translation>Aus&amp;füllen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The look-up failed: %1</source>
        <translation>Das Nachschlagen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>v%1 #%2</source>
        <translation>Bd. %1 #%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No issue of the GCD matches &quot;%1&quot;.</source>
        <translation>Keine Ausgabe der GCD passt zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issues found.</source>
        <translation>
            <numerusform>%n Ausgabe gefunden.</numerusform>
            <numerusform>%n Ausgaben gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::MainFrm</name>
    <message>
        <location filename="../main_window/MainFrm.cpp" line="+124"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Find Comic...</source>
        <translation>Comic-Schnellsuche...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search By</source>
        <translation>Suchfeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search For</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find It!</source>
        <translation>Finden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Sort</source>
        <translation>Schnellsortierung</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Collection...</source>
        <translation>&amp;Neue Sammlung...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Collection...</source>
        <translation>Sammlung ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Comics...</source>
        <translation>Comics &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Comics...</source>
        <translation>Comics &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mpact Database</source>
        <translation>Datenbank &amp;komprimieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair Database</source>
        <translation>Datenbank &amp;reparieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Up Collection...</source>
        <translation>Sammlung &amp;sichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comic &amp;Database</source>
        <translation>Comic-&amp;Datenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use GCD Data File...</source>
        <translation>GCD-Datei &amp;verwenden...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Setup...</source>
        <translation>Druckeinrich&amp;tung...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Report...</source>
        <translation>Bericht dr&amp;ucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;Checklist...</source>
        <translation>&amp;Checkliste drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <comment>menu</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Record</source>
        <translation>Da&amp;tensatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <comment>the comic shown</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel Edit</source>
        <translation>Bearbeitung abbrec&amp;hen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;t Cover...</source>
        <translation>&amp;Cover festlegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Cover</source>
        <translation>Cover ein&amp;fügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move Cover</source>
        <translation>Cover en&amp;tfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show C&amp;over</source>
        <translation>Cover an&amp;zeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan &amp;Barcodes...</source>
        <translation>Barcodes sc&amp;annen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Barcode from &amp;Image...</source>
        <translation>Barcode aus Bil&amp;d lesen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Advanced Search...</source>
        <translation>&amp;Erweiterte Suche...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loo&amp;k Up...</source>
        <translation>Nachschla&amp;gen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ries...</source>
        <translation>Se&amp;rie...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Collection &amp;List</source>
        <translation>Sa&amp;mmlungsliste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Want List...</source>
        <translation>S&amp;uchliste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Pulpora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+42"/>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>CAPS</source>
        <translation>FEST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Caps Lock on</source>
        <translation>Feststelltaste an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock off</source>
        <translation>Feststelltaste aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock on</source>
        <translation>Num-Taste an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Num Lock off</source>
        <translation>Num-Taste aus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — Pulpora</source>
        <translation>%1 — Pulpora</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Click the Save button when done.</source>
        <translation>Klicken Sie auf Speichern, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+201"/>
        <source>Program Ready</source>
        <translation>Programm bereit</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Comics.mdb</source>
        <translation>Meine Comics.mdb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Sammlungen (*.mdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; already exists, and a new collection does not replace it. Choose another name, or open it with File &gt; Open Collection.</source>
        <translation>Die Datei „%1“ existiert bereits, und eine neue Sammlung ersetzt sie nicht. Wählen Sie einen anderen Namen oder öffnen Sie sie mit Datei &gt; Sammlung öffnen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection &quot;%1&quot; could not be made.

(%2)</source>
        <translation>Die Sammlung „%1“ konnte nicht angelegt werden.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Collection</source>
        <translation>Sammlung öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collections (*.mdb *.accdb);;All files (*)</source>
        <translation>Sammlungen (*.mdb *.accdb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opening another collection</source>
        <translation>Das Öffnen einer anderen Sammlung</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The collection &quot;%1&quot; could not be opened.</source>
        <translation>Die Sammlung „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The collection could not be sorted.</source>
        <translation>Die Sammlung konnte nicht sortiert werden.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The search for &quot;%1&quot; could not be made.</source>
        <translation>Die Suche nach „%1“ konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic&apos;s %1 is at or after &quot;%2&quot;.</source>
        <translation>Bei keinem Comic liegt %1 bei oder nach „%2“.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file &quot;%1&quot; is missing. It belongs in the directory that holds Pulpora.</source>
        <translation>Die Hilfedatei „%1“ fehlt. Sie gehört in das Verzeichnis, in dem Pulpora liegt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Comic Character Aliases</source>
        <translation>Aliasse der Comicfiguren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be read from the collection file &quot;%1&quot;.</source>
        <translation>Die Aliasse konnten nicht aus der Sammlungsdatei „%1“ gelesen werden.</translation>
    </message>
</context>
<context>
    <name>pulpora::OverviewCommands</name>
    <message>
        <location filename="../main_window/OverviewCommands.cpp" line="+21"/>
        <source>The collection list could not be opened.</source>
        <translation>Die Sammlungsliste konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>pulpora::RecordEditor</name>
    <message>
        <location filename="../main_window/RecordEditor.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New comic</source>
        <translation>Neuer Comic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Figuren im Comic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Date</source>
        <translation>Erschienen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Tuscher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Zeichner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Series Title</source>
        <translation>Serientitel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of</source>
        <translation>von</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Of Part</source>
        <translation>Teile insgesamt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchase Price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover Price</source>
        <translation>Coverpreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near Mint Value</source>
        <translation>Near-Mint-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This Copy</source>
        <translation>Dieses Exemplar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Volume</source>
        <translation>Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Auflage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Aufgedruckte Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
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
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed By</source>
        <translation>Signiert von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>GCD-Ausgabe</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>The comic cannot be edited now.</source>
        <translation>Der Comic kann jetzt nicht bearbeitet werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic was not saved. It is still being edited: click Save to try again.</source>
        <translation>Der Comic wurde nicht gespeichert. Er wird noch bearbeitet: Klicken Sie auf Speichern, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The comic was saved, but it cannot be shown in its place now.</source>
        <translation>Der Comic wurde gespeichert, kann aber jetzt nicht an seiner Stelle angezeigt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved &quot;%1&quot;.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The comic was not saved: the %1 box holds a value it cannot take.

%2

Correct it and click Save again.</source>
        <translation>Der Comic wurde nicht gespeichert: Das Feld %1 enthält einen Wert, den es nicht aufnehmen kann.

%2

Korrigieren Sie ihn und klicken Sie erneut auf Speichern.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The %1 box</source>
        <translation>Das Feld %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Discard the new comic?</source>
        <translation>Den neuen Comic verwerfen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes to &quot;%1&quot;?</source>
        <translation>Die Änderungen an „%1“ verwerfen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic was discarded.</source>
        <translation>Der neue Comic wurde verworfen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; were discarded.</source>
        <translation>Die Änderungen an „%1“ wurden verworfen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The comic was not deleted.</source>
        <translation>Der Comic wurde nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic has not been saved. Save it before closing?</source>
        <translation>Der neue Comic wurde nicht gespeichert. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Die Änderungen an „%1“ wurden nicht gespeichert. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: &quot;%2&quot; (yours), &quot;%3&quot; (%4)</source>
        <translation>%1: „%2“ (Ihre Eingabe), „%3“ (aus %4)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These boxes already hold what you typed:

%1

Put %2&apos;s values in them?</source>
        <translation>Diese Felder enthalten bereits Ihre Eingaben:

%1

Die Werte aus %2 eintragen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take %1&apos;s</source>
        <translation>Von %1 ü&amp;bernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cover is set when you click Save.</source>
        <translation>Das Cover wird gesetzt, wenn Sie auf Speichern klicken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover is taken off when you click Save.</source>
        <translation>Das Cover wird entfernt, wenn Sie auf Speichern klicken.</translation>
    </message>
</context>
<context>
    <name>pulpora::RepairFrm</name>
    <message>
        <location filename="../upkeep/RepairFrm.cpp" line="+11"/>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Repair the Database.</source>
        <translation>Klicken Sie auf OK, wenn Sie die Datenbank reparieren möchten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing Comics Database</source>
        <translation>Comic-Datenbank wird repariert</translation>
    </message>
</context>
<context>
    <name>pulpora::ResultsFrm</name>
    <message>
        <location filename="../search/ResultsFrm.cpp" line="+33"/>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No comic&apos;s %1 matches &quot;%2&quot;.</source>
        <translation>Bei keinem Comic passt %1 zu „%2“.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln comics whose %1 matches &quot;%2&quot;</source>
        <translation>
            <numerusform>%Ln Comic, bei dem %1 zu „%2“ passt</numerusform>
            <numerusform>%Ln Comics, bei denen %1 zu „%2“ passt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ScanCommands</name>
    <message>
        <location filename="../main_window/ScanCommands.cpp" line="+39"/>
        <location line="+14"/>
        <source>Read Barcode from Image</source>
        <translation>Barcode aus Bild lesen</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a picture Pulpora can read. No barcode was read.</source>
        <translation>„%1“ ist kein Bild, das Pulpora lesen kann. Es wurde kein Barcode gelesen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic barcode (UPC-A or EAN-13) was found in &quot;%1&quot;.</source>
        <translation>In „%1“ wurde kein Comic-Barcode (UPC-A oder EAN-13) gefunden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The barcode %1 was read from &quot;%2&quot;: it is saved with the comic when you click Save.</source>
        <translation>Der Barcode %1 wurde aus „%2“ gelesen: Er wird mit dem Comic gespeichert, wenn Sie auf Speichern klicken.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Barcode on the Cover</source>
        <translation>Barcode auf dem Cover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover shows the barcode %1. Fill the empty Barcode box with it?</source>
        <translation>Das Cover zeigt den Barcode %1. Damit das leere Feld Barcode füllen?</translation>
    </message>
</context>
<context>
    <name>pulpora::ScanFrm</name>
    <message>
        <location filename="../scan/ScanFrm.cpp" line="+22"/>
        <source>Scan Barcodes</source>
        <translation>Barcodes scannen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each comic is filled from the Grand Comics Database where it knows the barcode. %1</source>
        <translation>Jeder Comic wird aus der Grand Comics Database gefüllt, sofern sie den Barcode kennt. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No comic database is in use: each comic gets its barcode and what the add-on says (issue, variant, printing).</source>
        <translation>Es wird keine Comic-Datenbank verwendet: Jeder Comic erhält seinen Barcode und das, was der Zusatzcode angibt (Ausgabe, Variante, Auflage).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Scan:</source>
        <translation>S&amp;cannen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan a barcode, or type it and press Enter</source>
        <translation>Scannen Sie einen Barcode oder tippen Sie ihn ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scans</source>
        <translation>Scans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Ca&amp;mera</source>
        <translation>&amp;Kamera verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic of &quot;%1&quot; was not added: %2</source>
        <translation>Der Comic zu „%1“ wurde nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no add-on: type the issue</source>
        <translation>kein Zusatzcode: Ausgabe eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was added for &quot;%1&quot;.</source>
        <translation>Für „%1“ wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n comics added in this run.</source>
        <translation>
            <numerusform>%n Comic in diesem Durchgang hinzugefügt.</numerusform>
            <numerusform>%n Comics in diesem Durchgang hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No camera is connected to this computer: scan with a hand scanner, or type the barcode.</source>
        <translation>An diesen Computer ist keine Kamera angeschlossen: Scannen Sie mit einem Handscanner oder geben Sie den Barcode ein.</translation>
    </message>
</context>
<context>
    <name>pulpora::SearchFrm</name>
    <message>
        <location filename="../search/SearchFrm.cpp" line="+32"/>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search &amp;By</source>
        <translation>&amp;Suchfeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search By</source>
        <translation>Suchfeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All &amp;Occurrences Of</source>
        <translation>Alle &amp;Vorkommen von</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All Occurrences Of</source>
        <translation>Alle Vorkommen von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Wildcards Are Ok)</source>
        <translation>(Platzhalter erlaubt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find It!</source>
        <translation>&amp;Finden!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Choose the field to search in: %1.</source>
        <translation>Wählen Sie das Feld, in dem gesucht wird: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a field the search can look in. Choose one of: %2.</source>
        <translation>„%1“ ist kein Feld, in dem gesucht werden kann. Wählen Sie eines von: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search could not be run on the collection file &quot;%1&quot;.</source>
        <translation>Die Suche in der Sammlungsdatei „%1“ konnte nicht ausgeführt werden.</translation>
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
        <translation>Ausgaben von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issue</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Cover-Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owned</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Grade</source>
        <translation>Bester Zustand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</source>
        <translation>
            <numerusform>%1 von %n Ausgabe vorhanden; fehlend: %2. Varianten stehen unter ihrer Ausgabe und werden nicht mitgezählt.</numerusform>
            <numerusform>%1 von %n Ausgaben vorhanden; fehlend: %2. Varianten stehen unter ihrer Ausgabe und werden nicht mitgezählt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add to Want List</source>
        <translation>Zur Suchliste &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>pulpora::StatisticsFrm</name>
    <message>
        <location filename="../overview/StatisticsFrm.cpp" line="+68"/>
        <location line="+44"/>
        <location filename="../overview/StatisticsFrm.h" line="+58"/>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <location line="+43"/>
        <location filename="../overview/StatisticsFrm.h" line="+2"/>
        <source>Current value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Paid and current value</source>
        <translation>Bezahlt und aktueller Wert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Collection Statistics</source>
        <translation>Sammlungsstatistik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By &amp;Publisher</source>
        <translation>Nach &amp;Verlag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Condition</source>
        <translation>Nach &amp;Zustand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Decade</source>
        <translation>Nach &amp;Jahrzehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid and &amp;Value</source>
        <translation>Bezahlt und &amp;Wert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm spei&amp;chern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Counting the collection...</source>
        <translation>Die Sammlung wird gezählt...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The statistics could not be read from the collection file &quot;%1&quot;.

(%2)</source>
        <translation>Die Statistik konnte nicht aus der Sammlungsdatei „%1“ gelesen werden.

(%2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Comics and current value by publisher</source>
        <translation>Comics und aktueller Wert nach Verlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by condition grade</source>
        <translation>Comics und aktueller Wert nach Zustandsnote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by decade of issue</source>
        <translation>Comics und aktueller Wert nach Jahrzehnt des Erscheinens</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paid and current value by publisher</source>
        <translation>Bezahlt und aktueller Wert nach Verlag</translation>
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
        <translation>Das Diagramm konnte nicht als „%1“ gespeichert werden.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics by publisher</source>
        <translation>Comics nach Verlag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comics by condition</source>
        <translation>Comics nach Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics by decade</source>
        <translation>Comics nach Jahrzehnt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paid and value by publisher</source>
        <translation>Bezahlt und Wert nach Verlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Issues</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover prices</source>
        <translation>Coverpreise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Near-mint value</source>
        <translation>Near-Mint-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wanted</source>
        <translation>Gesucht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Most to pay for them</source>
        <translation>Höchstens dafür zu zahlen</translation>
    </message>
</context>
<context>
    <name>pulpora::TransferCommands</name>
    <message>
        <location filename="../main_window/TransferCommands.cpp" line="+19"/>
        <source>Save the comic being edited, or cancel it, before importing.</source>
        <translation>Speichern oder verwerfen Sie den bearbeiteten Comic vor dem Importieren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Comics</source>
        <translation>Comics importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is still the sample collection. Imported comics would sit among the sample&apos;s, and any with the title and issue of a sample comic would be skipped as already in the collection.

Import into a new, empty collection instead?</source>
        <translation>Dies ist noch die Beispielsammlung. Importierte Comics stünden zwischen den Beispielcomics, und solche mit Titel und Ausgabe eines Beispielcomics würden als bereits vorhanden übersprungen.

Stattdessen in eine neue, leere Sammlung importieren?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Empty Collection...</source>
        <translation>&amp;Neue leere Sammlung...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import into the Sample</source>
        <translation>In die Beispielsammlung &amp;importieren</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepCommands</name>
    <message>
        <location filename="../main_window/UpkeepCommands.cpp" line="+23"/>
        <source>Compacting the collection</source>
        <translation>Das Komprimieren der Sammlung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repairing the collection</source>
        <translation>Das Reparieren der Sammlung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>, as a line such as &quot;Issue: FC 259&quot; that an earlier import wrote.

Move it into the Issue as Printed box, with the issue number it reads as? Edit &gt; Undo takes the move back.</source>
        <translation>, als Zeile wie &quot;Issue: FC 259&quot;, die ein früherer Import geschrieben hat.

In das Feld „Aufgedruckte Nr.“ verschieben, mit der Ausgabennummer, die sich daraus ergibt? Bearbeiten &gt; Rückgängig nimmt das Verschieben zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Move to Issue as Printed</source>
        <translation>Nach „Aufgedruckte Nr.“ &amp;verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Leave in the Notes</source>
        <translation>In den Notizen &amp;lassen</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>%Ln comics of this collection keep their issue as printed in their Notes</source>
        <translation>
            <numerusform>Bei %Ln Comic dieser Sammlung steht die aufgedruckte Nummer in den Notizen</numerusform>
            <numerusform>Bei %Ln Comics dieser Sammlung steht die aufgedruckte Nummer in den Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Moved the issues of %Ln comics from their Notes.</source>
        <translation>
            <numerusform>Die Ausgabe von %Ln Comic aus den Notizen verschoben.</numerusform>
            <numerusform>Die Ausgaben von %Ln Comics aus den Notizen verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not moved from the Notes; the comics are as they were.</source>
        <translation>Die Ausgaben wurden nicht aus den Notizen verschoben; die Comics sind unverändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The collection file &quot;%1&quot; is damaged: a check of its pages found a fault that opening it did not meet. Comics on the damaged pages may not show, and saving near them may fail.

(%2)</source>
        <translation>Die Sammlungsdatei „%1“ ist beschädigt: Eine Prüfung ihrer Seiten fand einen Fehler, der beim Öffnen nicht auffiel. Comics auf den beschädigten Seiten werden vielleicht nicht angezeigt, und Speichern in ihrer Nähe kann fehlschlagen.

(%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Repair it with File &gt; Repair Database.</source>
        <translation>

Reparieren Sie sie mit Datei &gt; Datenbank reparieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Repair it now? Every comic that can still be read is kept.</source>
        <translation>

Jetzt reparieren? Jeder noch lesbare Comic bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListCommands</name>
    <message>
        <location filename="../main_window/WantListCommands.cpp" line="+37"/>
        <location line="+46"/>
        <source>Want List</source>
        <translation>Suchliste</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The want list could not be read from the collection file &quot;%1&quot;.</source>
        <translation>Die Suchliste konnte nicht aus der Sammlungsdatei „%1“ gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The comic added is on your want list: %1.

Mark the entry found?</source>
        <translation>Der hinzugefügte Comic steht auf Ihrer Suchliste: %1.

Den Eintrag als gefunden markieren?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The comics added fill %n entries of your want list:

%1

Mark them found?</source>
        <translation>
            <numerusform>Die hinzugefügten Comics erfüllen %n Eintrag Ihrer Suchliste:

%1

Als gefunden markieren?</numerusform>
            <numerusform>Die hinzugefügten Comics erfüllen %n Einträge Ihrer Suchliste:

%1

Als gefunden markieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Marked found on the want list: %n entries.</source>
        <translation>
            <numerusform>Auf der Suchliste als gefunden markiert: %n Eintrag.</numerusform>
            <numerusform>Auf der Suchliste als gefunden markiert: %n Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The want list of the collection &quot;%1&quot; could not be marked: %2

The list is as it was.</source>
        <translation>Die Suchliste der Sammlung „%1“ konnte nicht markiert werden: %2

Die Liste ist unverändert.</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <location line="+159"/>
        <location line="+32"/>
        <source>Want List</source>
        <translation>Suchliste</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>So&amp;rt By:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Volume:</source>
        <translation>&amp;Band:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show &amp;Missing Issues</source>
        <translation>&amp;Fehlende Ausgaben zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing iss&amp;ues:</source>
        <translation>Fehlende &amp;Ausgaben:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add All to Want List</source>
        <translation>A&amp;lle auf die Suchliste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark &amp;Found</source>
        <translation>Als &amp;gefunden markieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>No issue is missing from &quot;%1&quot; between the first and the last in the collection.</source>
        <translation>In „%1“ fehlt keine Ausgabe zwischen der ersten und der letzten in der Sammlung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The missing issues could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Die fehlenden Ausgaben konnten nicht aus der Sammlung „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The missing issues could not be added to the want list of &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Die fehlenden Ausgaben konnten nicht zur Suchliste von „%1“ hinzugefügt werden: %2

Die Liste ist unverändert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The entry could not be marked found in the collection &quot;%1&quot;: %2</source>
        <translation>Der Eintrag konnte in der Sammlung „%1“ nicht als gefunden markiert werden: %2</translation>
    </message>
</context>
</TS>
