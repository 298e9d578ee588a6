<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Backup</name>
    <message>
        <location filename="../data/upkeep/Backup.cpp" line="+85"/>
        <source>The collection file %1 could not be read, so no backup was written.</source>
        <translation>Le fichier de collection %1 n&apos;a pas pu être lu&#xa0;: aucune sauvegarde n&apos;a donc été écrite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough room on the disk for the backup %1.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour la sauvegarde %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup %1 cannot be written there: the folder is read-only or does not exist. Choose another place.</source>
        <translation>La sauvegarde %1 ne peut pas être écrite à cet endroit&#xa0;: le dossier est en lecture seule ou n&apos;existe pas. Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Le fichier de collection %1 est verrouillé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup %1 could not be written.</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>The backup %1 did not hold what the collection %2 holds, so it was not kept. Try again.

(%3)</source>
        <translation>La sauvegarde %1 ne contenait pas ce que contient la collection %2&#xa0;: elle n&apos;a donc pas été conservée. Réessayez.

(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be written to the disk.

(%2)</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être écrite sur le disque.

(%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup could not be given the name %1.

(%2)</source>
        <translation>La sauvegarde n&apos;a pas pu être renommée en %1.

(%2)</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <location filename="../data/collection/Barcode.cpp" line="+125"/>
        <source>The Barcode &quot;%1&quot; is not a UPC-A (12 digits) or EAN-13 (13 digits), with or without its 2- or 5-digit add-on.</source>
        <translation>Le code-barres «&#xa0;%1&#xa0;» n&apos;est ni un UPC-A (12 chiffres) ni un EAN-13 (13 chiffres), avec ou sans son code complémentaire à 2 ou 5 chiffres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Barcode &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>Le code-barres «&#xa0;%1&#xa0;» a une clé de contrôle erronée&#xa0;: l&apos;un de ses chiffres est mal saisi.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cover month: %1</source>
        <translation>Mois de couverture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue %1, cover %2, printing %3</source>
        <translation>Numéro %1, couverture %2, impression %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The ISBN &quot;%1&quot; is not an ISBN-10 (10 digits, the last perhaps X) or an ISBN-13 (13 digits from 978 or 979).</source>
        <translation>L&apos;ISBN «&#xa0;%1&#xa0;» n&apos;est ni un ISBN-10 (10 chiffres, le dernier pouvant être X) ni un ISBN-13 (13 chiffres commençant par 978 ou 979).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ISBN &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>L&apos;ISBN «&#xa0;%1&#xa0;» a une clé de contrôle erronée&#xa0;: l&apos;un de ses chiffres est mal saisi.</translation>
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
        <translation>Possédé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <location filename="../data/collection/CollectionCheck.cpp" line="+38"/>
        <source>If it holds comics, they can be brought into a collection with File &gt; Import Comics...</source>
        <translation>S&apos;il contient des comics, ils peuvent être ajoutés à une collection avec Fichier &gt; Importer des comics...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The file &quot;%1&quot; is empty: it is not a database and holds no comics.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est vide&#xa0;: ce n&apos;est pas une base de données et il ne contient aucun comic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is a spreadsheet or another office document, not a database. Comics saved from it as comma-separated values (CSV) can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est une feuille de calcul ou un autre document bureautique, pas une base de données. Les comics qui en sont enregistrés au format CSV (valeurs séparées par des virgules) peuvent être ajoutés à une collection avec Fichier &gt; Importer des comics...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; is not a database: it is neither an SQLite nor an Access database.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une base de données&#xa0;: ce n&apos;est ni une base SQLite ni une base Access.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is not a database but a text file of comma-separated values (CSV).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une base de données mais un fichier texte de valeurs séparées par des virgules (CSV).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is a text file, not a database.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est un fichier texte, pas une base de données.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The collection &quot;%1&quot; could not be opened: it is a folder, not a file.</source>
        <translation>La collection «&#xa0;%1&#xa0;» n&apos;a pas pu être ouverte&#xa0;: c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file &quot;%1&quot; is an Access database, but not a comic collection: it has no COMICS table.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est une base de données Access, mais pas une collection de comics&#xa0;: il n&apos;a pas de table COMICS.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is an SQLite database, but not a comic collection: it has no COMICS table.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est une base de données SQLite, mais pas une collection de comics&#xa0;: il n&apos;a pas de table COMICS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds no tables at all.</source>
        <translation>Il ne contient aucune table.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its tables are %1.</source>
        <translation>Ses tables sont&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the column %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une collection de comics que Pulpora peut ouvrir&#xa0;: il manque la colonne %2 à sa table COMICS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the columns %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une collection de comics que Pulpora peut ouvrir&#xa0;: il manque les colonnes %2 à sa table COMICS.</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../data/collection/WantList.h" line="+29"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Prix de couv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Near Mint</source>
        <translation>Valeur NM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inked By</source>
        <translation>Encré par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Dessiné par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checker</source>
        <translation>Vérificateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Label</source>
        <translation>Numéro imprimé</translation>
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
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Gradé par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seller</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Rangement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed</source>
        <translation>Signé par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numéro GCD</translation>
    </message>
    <message>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issues</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wanted Grade</source>
        <translation>État souhaité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Price</source>
        <translation>Prix max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Added</source>
        <translation>Date d&apos;ajout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
</context>
<context>
    <name>ComicImport</name>
    <message>
        <location filename="../data/transfer/ComicImport.cpp" line="+129"/>
        <source>not an amount of money</source>
        <translation>pas un montant</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+111"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>the file %1 ends inside a character: its last byte was replaced with �</source>
        <translation>le fichier %1 se termine au milieu d&apos;un caractère&#xa0;: son dernier octet a été remplacé par �</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file %1 ends inside a character: its last %2 bytes were replaced with �</source>
        <translation>le fichier %1 se termine au milieu d&apos;un caractère&#xa0;: ses %2 derniers octets ont été remplacés par �</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a byte that is not UTF-8 was replaced with �</source>
        <translation>un octet qui n&apos;est pas de l&apos;UTF-8 a été remplacé par �</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes that are not UTF-8 were replaced with �</source>
        <translation>%1 octets qui ne sont pas de l&apos;UTF-8 ont été remplacés par �</translation>
    </message>
    <message>
        <location line="+133"/>
        <location line="+28"/>
        <source>%1: kept in the Note</source>
        <translation>%1&#xa0;: conservé dans la note</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>%1 is already set by another column</source>
        <translation>%1 est déjà rempli par une autre colonne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a number: kept as the Issue Label, with no Issue</source>
        <translation>pas un nombre&#xa0;: conservé dans Issue Label, sans numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain number: kept as the Issue Label, with Issue %1</source>
        <translation>pas un nombre simple&#xa0;: conservé dans Issue Label, avec le numéro %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>not an ID: the comic gets a new one</source>
        <translation>pas un ID&#xa0;: le comic en reçoit un nouveau</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>not a date</source>
        <translation>pas une date</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a month alone: stored as its first day, %1</source>
        <translation>un mois seul&#xa0;: enregistré à son premier jour, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a year alone: stored as 1 January, %1</source>
        <translation>une année seule&#xa0;: enregistrée au 1er janvier %1</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 #%2</source>
        <translation>%1 n° %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No column of %1 is matched to the title (Comic).</source>
        <translation>Aucune colonne de %1 n&apos;est associée au titre (Comic).</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>covers are not read by this import</source>
        <translation>les couvertures ne sont pas lues par cet import</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no cover was set: %1</source>
        <translation>aucune couverture définie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no title</source>
        <translation>pas de titre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>skipped: the collection already holds this title and issue (ID %1)</source>
        <translation>ignoré&#xa0;: la collection contient déjà ce titre et ce numéro (ID %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>updated: the collection&apos;s comic of this title and issue (ID %1)</source>
        <translation>mis à jour&#xa0;: le comic de la collection ayant ce titre et ce numéro (ID %1)</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+7"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The import was cancelled: the collection is as it was.</source>
        <translation>L&apos;import a été annulé&#xa0;: la collection est restée telle quelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows read: %1</source>
        <translation>Lignes lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added: %1</source>
        <translation>Ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated: %1</source>
        <translation>Mis à jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped, already in the collection: %1</source>
        <translation>Ignorés, déjà dans la collection&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issues that are not plain numbers, kept as the Issue Label: %1</source>
        <translation>Numéros non purement numériques, conservés dans Issue Label&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dates of a month or a year alone, stored as its first day: %1</source>
        <translation>Dates d&apos;un mois ou d&apos;une année seuls, enregistrées à leur premier jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Covers set: %1</source>
        <translation>Couvertures définies&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes on rows and cells: %1</source>
        <translation>Notes sur des lignes et des cellules&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+39"/>
        <source>the collection %1 is locked by another program.</source>
        <translation>la collection %1 est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 cannot be written.</source>
        <translation>la collection %1 ne peut pas être écrite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full; the collection %1 is as it was.</source>
        <translation>le disque est plein&#xa0;; la collection %1 est restée telle quelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable collection; open it in Pulpora to repair it.</source>
        <translation>%1 n&apos;est pas une collection lisible&#xa0;; ouvrez-la dans Pulpora pour la réparer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 could not be used (%2).</source>
        <translation>la collection %1 n&apos;a pas pu être utilisée (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection %1 is in the older format; open it in Pulpora once to convert it.</source>
        <translation>la collection %1 est dans l&apos;ancien format&#xa0;; ouvrez-la une fois dans Pulpora pour la convertir.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--map &quot;%1&quot;: the file %2 has no column headed &quot;%3&quot;.</source>
        <translation>--map «&#xa0;%1&#xa0;»&#xa0;: le fichier %2 n&apos;a pas de colonne intitulée «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file %1 does not exist.</source>
        <translation>le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>there is no collection at %1.</source>
        <translation>il n&apos;y a pas de collection à l&apos;emplacement %1.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n rows<byte value="xd"/></source>
        <translation type="vanished">
            <numerusform>Lecture de %1&#xa0;: %2 sur %n ligne<byte value="xd"/></numerusform>
            <numerusform>Lecture de %1&#xa0;: %2 sur %n lignes<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Exported %n comics to %1.</source>
        <translation>
            <numerusform>%n comic exporté vers %1.</numerusform>
            <numerusform>%n comics exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no Grand Comics Database file is chosen; give one with --gcd FILE.</source>
        <translation>aucun fichier Grand Comics Database n&apos;est choisi&#xa0;; indiquez-en un avec --gcd FICHIER.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the Grand Comics Database file %1 could not be read (%2).</source>
        <translation>le fichier Grand Comics Database %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lists these options.</source>
        <translation>Affiche ces options.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <source>FILE.csv</source>
        <translation>FICHIER.csv</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sends the --import file&apos;s column of that header to a column of the collection, named as in the file the program exports or as its box is captioned (&quot;Cost Basis=Purchase Price&quot;). Give it once for each column.</source>
        <translation>Envoie la colonne du fichier de --import portant cet en-tête vers une colonne de la collection, nommée comme dans le fichier exporté par le programme ou comme l&apos;intitulé de son champ («&#xa0;Cost Basis=Purchase Price&#xa0;»). À indiquer une fois par colonne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HEADER=COLUMN</source>
        <translation>EN-TÊTE=COLONNE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the --import does with a comic of the title and issue of one already in the collection: skip it (the default), add it as another copy, or update the comic there with the row&apos;s cells that are not empty.</source>
        <translation>Ce que fait --import d&apos;un comic ayant le titre et le numéro d&apos;un comic déjà dans la collection&#xa0;: l&apos;ignorer (par défaut), l&apos;ajouter comme un autre exemplaire, ou mettre à jour celui de la collection avec les cellules non vides de la ligne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip|add|update</source>
        <translation>skip|add|update</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How the characters of the --import file are written, utf-8 or windows-1252, in place of the one the file is found to use.</source>
        <translation>L&apos;encodage des caractères du fichier de --import, utf-8 ou windows-1252, à la place de celui détecté dans le fichier.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Reading %1: %2%<byte value="xd"/></source>
        <translation>Lecture de %1 : %2 %</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Adds the comics of a CSV file or of a workbook&apos;s sheet (.xlsx or .ods) to the collection, its columns matched by their names; comics already there are skipped unless --duplicates says otherwise. No window opens.</source>
        <translation>Ajoute à la collection les comics d&apos;un fichier CSV ou d&apos;une feuille de classeur (.xlsx ou .ods), ses colonnes étant associées par leur nom&#xa0;; les comics déjà présents sont ignorés, sauf indication contraire de --duplicates. Aucune fenêtre ne s&apos;ouvre.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sheet of the --import workbook whose rows are read, in place of its first.</source>
        <translation>La feuille du classeur de --import dont les lignes sont lues, à la place de la première.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every comic of the collection, in title order, to a CSV file, or to an Excel workbook when the name ends in .xlsx. No window opens.</source>
        <translation>Écrit tous les comics de la collection, par ordre de titre, dans un fichier CSV, ou dans un classeur Excel si le nom se termine par .xlsx. Aucune fenêtre ne s&apos;ouvre.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the Grand Comics Database&apos;s issues that a title and issue, a barcode or an ISBN names, best first, one a line: the GCD issue ID, series, years, publisher, issue, variant, date and price, separated by tabs. Exits with 0 when it found some, 1 when none. No window opens.</source>
        <translation>Affiche les numéros de la Grand Comics Database désignés par un titre et un numéro, un code-barres ou un ISBN, du plus probable au moins probable, un par ligne&#xa0;: l&apos;ID du numéro GCD, la série, les années, l&apos;éditeur, le numéro, la variante, la date et le prix, séparés par des tabulations. Renvoie 0 s&apos;il en trouve, 1 sinon. Aucune fenêtre ne s&apos;ouvre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Grand Comics Database file (or its .zip) for --lookup, in place of the one chosen in the window.</source>
        <translation>Le fichier Grand Comics Database (ou son .zip) pour --lookup, à la place de celui choisi dans la fenêtre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection to use in place of the one beside the program or in your data folder.</source>
        <translation>La collection à utiliser à la place de celle située à côté du programme ou dans votre dossier de données.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulpora catalogues a comic-book collection. With no options it opens its window on the collection beside the program, else on the one in your data folder.</source>
        <translation>Pulpora catalogue une collection de comics. Sans option, il ouvre sa fenêtre sur la collection située à côté du programme, sinon sur celle de votre dossier de données.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The collection to open, as with --collection.</source>
        <translation>La collection à ouvrir, comme avec --collection.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--gcd goes with --lookup TEXT (see --help).</source>
        <translation>--gcd s&apos;utilise avec --lookup TEXTE (voir --help).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one of --import FILE.csv or --export FILE.csv (see --help).</source>
        <translation>indiquez soit --import FICHIER.csv, soit --export FICHIER.csv (voir --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--encoding takes utf-8 or windows-1252, not &quot;%1&quot; (see --help).</source>
        <translation>--encoding accepte utf-8 ou windows-1252, pas «&#xa0;%1&#xa0;» (voir --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--encoding goes with --import FILE.csv (see --help).</source>
        <translation>--encoding s&apos;utilise avec --import FICHIER.csv (voir --help).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--map takes HEADER=COLUMN, not &quot;%1&quot; (see --help).</source>
        <translation>--map attend EN-TÊTE=COLONNE, pas «&#xa0;%1&#xa0;» (voir --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--map &quot;%1&quot;: the collection has no column &quot;%2&quot; (see --help).</source>
        <translation>--map «&#xa0;%1&#xa0;»&#xa0;: la collection n&apos;a pas de colonne «&#xa0;%2&#xa0;» (voir --help).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--map goes with --import FILE.csv (see --help).</source>
        <translation>--map s&apos;utilise avec --import FICHIER.csv (voir --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--duplicates takes skip, add or update, not &quot;%1&quot; (see --help).</source>
        <translation>--duplicates accepte skip, add ou update, pas «&#xa0;%1&#xa0;» (voir --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duplicates goes with --import FILE.csv (see --help).</source>
        <translation>--duplicates s&apos;utilise avec --import FICHIER.csv (voir --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet goes with --import FILE.xlsx (see --help).</source>
        <translation>--sheet s&apos;utilise avec --import FICHIER.xlsx (voir --help).</translation>
    </message>
</context>
<context>
    <name>CopyNames</name>
    <message>
        <location filename="../data/collection/CopyNames.cpp" line="+28"/>
        <source>printing %1</source>
        <translation>impression %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st printing</source>
        <translation>%1re impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd printing</source>
        <translation>%1e impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd printing</source>
        <translation>%1e impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th printing</source>
        <translation>%1e impression</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n copies</source>
        <translation>
            <numerusform>%n exemplaire</numerusform>
            <numerusform>%n exemplaires</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>variant %1</source>
        <translation>variante %1</translation>
    </message>
</context>
<context>
    <name>CoverImage</name>
    <message>
        <location filename="../widgets/CoverImage.cpp" line="+48"/>
        <source>%1 is %2 MB; a cover may be at most %3 MB. Choose a smaller image, or save this one at a lower quality first.</source>
        <translation>%1 fait %2 Mo&#xa0;; une couverture peut faire au plus %3 Mo. Choisissez une image plus petite, ou enregistrez d&apos;abord celle-ci avec une qualité moindre.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &quot;%1&quot;</source>
        <translation>Le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1&#xa0;: lecture impossible (%2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a JPEG, PNG or WebP image, so it cannot be a cover.</source>
        <translation>%1 n&apos;est pas une image JPEG, PNG ou WebP&#xa0;: ce ne peut donc pas être une couverture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a %2 image, which this system cannot read: install Qt&apos;s image format plugins (qt6-image-formats-plugins).</source>
        <translation>%1 est une image %2 que ce système ne sait pas lire&#xa0;: installez les modules de formats d&apos;image de Qt (qt6-image-formats-plugins).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 × %3 pixels; a cover may have at most %4 million pixels. Scale it down first.</source>
        <translation>%1 fait %2 × %3 pixels&#xa0;; une couverture peut avoir au plus %4 millions de pixels. Réduisez d&apos;abord sa taille.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a %2 image that cannot be decoded: it may be damaged or cut short.

(%3)</source>
        <translation>%1 est une image %2 qui ne peut pas être décodée&#xa0;: elle est peut-être endommagée ou tronquée.

(%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a JPEG image that is cut short: its end is missing, so part of the picture would be grey. Copy or save it again from where it came from.</source>
        <translation>%1 est une image JPEG tronquée&#xa0;: sa fin manque, une partie de l&apos;image serait donc grise. Copiez-la ou enregistrez-la à nouveau depuis sa source.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 holds no picture.</source>
        <translation>%1 ne contient aucune image.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../data/transfer/Csv.cpp" line="+139"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the quote that opens the field at %1 is not closed within %2 lines and 1 MB, so that field would take in the rows after it. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>le guillemet qui ouvre le champ en %1 n&apos;est pas refermé dans les %2 lignes et 1 Mo suivants&#xa0;: ce champ engloberait les lignes qui le suivent. Ajoutez le guillemet fermant là où le champ se termine, ou supprimez le guillemet isolé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field at %1 holds more than 1 MB, far more than any cell of a comic.</source>
        <translation>le champ en %1 contient plus de 1 Mo, bien plus que n&apos;importe quelle cellule d&apos;un comic.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the quote that opens the field at %1 is closed only %2 lines further on, so that field would take in the rows between. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>le guillemet qui ouvre le champ en %1 n&apos;est refermé que %2 lignes plus loin&#xa0;: ce champ engloberait les lignes intermédiaires. Ajoutez le guillemet fermant là où le champ se termine, ou supprimez le guillemet isolé.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the quote that opens the field at %1 is never closed, so that field would take in the rest of the file. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>le guillemet qui ouvre le champ en %1 n&apos;est jamais refermé&#xa0;: ce champ engloberait tout le reste du fichier. Ajoutez le guillemet fermant là où le champ se termine, ou supprimez le guillemet isolé.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <location filename="../data/transfer/CsvExport.cpp" line="+301"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The covers could not be put in the folder %1 (%2).</source>
        <translation>Les couvertures n&apos;ont pas pu être placées dans le dossier %1 (%2).</translation>
    </message>
    <message>
        <location line="-133"/>
        <source> covers</source>
        <translation> couvertures</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The covers cannot be written to the folder %1: a file has that name.</source>
        <translation>Les couvertures ne peuvent pas être écrites dans le dossier %1&#xa0;: un fichier porte ce nom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 for the covers could not be made (%2).</source>
        <translation>Le dossier %1 des couvertures n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The cover %1 could not be written (%2).</source>
        <translation>La couverture %1 n&apos;a pas pu être écrite (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFailure</name>
    <message>
        <location filename="../main_window/DatabaseFailure.cpp" line="+26"/>
        <source>The collection file &quot;%1&quot; is locked by another program.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds the collection file &quot;%1&quot; is full.</source>
        <translation>Le disque contenant le fichier de collection «&#xa0;%1&#xa0;» est plein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database engine reported a failure on the collection file &quot;%1&quot;.</source>
        <translation>Le moteur de base de données a signalé une erreur sur le fichier de collection «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Dialect</name>
    <message>
        <location filename="../data/engine/Dialect.cpp" line="+72"/>
        <source>The pattern &quot;%1&quot; is not valid: %2</source>
        <translation>Le motif «&#xa0;%1&#xa0;» n&apos;est pas valide&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the &quot;[&quot; at character %1 has no &quot;]&quot; to close its list. To look for a &quot;[&quot; itself, write &quot;[[]&quot;.</source>
        <translation>le «&#xa0;[&#xa0;» en position %1 n&apos;a pas de «&#xa0;]&#xa0;» pour fermer sa liste. Pour chercher un «&#xa0;[&#xa0;» lui-même, écrivez «&#xa0;[[]&#xa0;».</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the range &quot;%1&quot; runs backwards. Write it as &quot;%2&quot;.</source>
        <translation>la plage «&#xa0;%1&#xa0;» est à l&apos;envers. Écrivez-la «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="+71"/>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spreadsheets (*.csv *.txt *.tsv *.xlsx *.ods);;CSV files (*.csv *.txt *.tsv);;Workbooks (*.xlsx *.ods);;All files (*)</source>
        <translation>Feuilles de calcul (*.csv *.txt *.tsv *.xlsx *.ods);;Fichiers CSV (*.csv *.txt *.tsv);;Classeurs (*.xlsx *.ods);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../data/collection/Formats.cpp" line="+193"/>
        <source>&quot;%1&quot; is too large an amount: amounts run from -$922,337,203,685,477.5808 to $922,337,203,685,477.5807.</source>
        <translation>«&#xa0;%1&#xa0;» est un montant trop élevé&#xa0;: les montants vont de -$922,337,203,685,477.5808 à $922,337,203,685,477.5807.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; has more digits than an amount keeps: fifteen at most, counted from the first that is not zero.</source>
        <translation>«&#xa0;%1&#xa0;» a plus de chiffres qu&apos;un montant n&apos;en garde&#xa0;: quinze au plus, comptés à partir du premier qui n&apos;est pas un zéro.</translation>
    </message>
    <message>
        <location line="+327"/>
        <location line="+43"/>
        <source>&quot;%1&quot; is not an amount of money.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un montant.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date.</translation>
    </message>
</context>
<context>
    <name>GcdFile</name>
    <message>
        <location filename="../data/gcd/GcdFile.cpp" line="+63"/>
        <source>There is no file %1.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a database, so not a Grand Comics Database file.</source>
        <translation>%1 n&apos;est pas une base de données, donc pas un fichier Grand Comics Database.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a Grand Comics Database file that Pulpora reads: it lacks %2. The file was not changed.</source>
        <translation>%1 n&apos;est pas un fichier Grand Comics Database que Pulpora sait lire&#xa0;: il y manque %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The archive %1 cannot be read.</source>
        <translation>L&apos;archive %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The archive %1 holds more than one database file; unpack the one to use and choose it.</source>
        <translation>L&apos;archive %1 contient plus d&apos;un fichier de base de données&#xa0;; décompressez celui à utiliser et choisissez-le.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 holds no .db or .sqlite file.</source>
        <translation>L&apos;archive %1 ne contient aucun fichier .db ou .sqlite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The archive %1 could not be unpacked into %2.</source>
        <translation>L&apos;archive %1 n&apos;a pas pu être décompressée dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking %1</source>
        <translation>Décompression de %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 is damaged; nothing was unpacked.</source>
        <translation>L&apos;archive %1 est endommagée&#xa0;; rien n&apos;a été décompressé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1 could not be written (%2); nothing was unpacked.</source>
        <translation>%1 n&apos;a pas pu être écrit (%2)&#xa0;; rien n&apos;a été décompressé.</translation>
    </message>
</context>
<context>
    <name>GcdIndex</name>
    <message>
        <location filename="../data/gcd/GcdIndex.cpp" line="+114"/>
        <source>Checking %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+102"/>
        <source>The look-up index %1 could not be written (%2).</source>
        <translation>L&apos;index de recherche %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Indexing %1</source>
        <translation>Indexation de %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Finishing the look-up index</source>
        <translation>Finalisation de l&apos;index de recherche</translation>
    </message>
</context>
<context>
    <name>GcdLookup</name>
    <message>
        <location filename="../data/gcd/GcdLookup.cpp" line="+98"/>
        <source>The look-up index %1 cannot be read; choose the Grand Comics Database file again to build it.</source>
        <translation>L&apos;index de recherche %1 ne peut pas être lu&#xa0;; choisissez à nouveau le fichier Grand Comics Database pour le reconstruire.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Grand Comics Database file %1 cannot be read.</source>
        <translation>Le fichier Grand Comics Database %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The issue %1 is not in the Grand Comics Database file %2.</source>
        <translation>Le numéro %1 n&apos;est pas dans le fichier Grand Comics Database %2.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Comic data from the Grand Comics Database (comics.org), CC BY-SA 4.0</source>
        <translation>Données comics issues de la Grand Comics Database (comics.org), CC BY-SA 4.0</translation>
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
        <translation>Le fichier «&#xa0;%1&#xa0;» est endommagé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>its list of tables cannot be read</source>
        <translation>sa liste de tables ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The column &quot;%1&quot; of the table %2 in &quot;%3&quot; holds neither text, numbers nor dates, so it cannot be converted.</source>
        <translation>La colonne «&#xa0;%1&#xa0;» de la table %2 dans «&#xa0;%3&#xa0;» ne contient ni texte, ni nombres, ni dates&#xa0;: elle ne peut donc pas être convertie.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the value of &quot;%1&quot; in row %2 of the table %3 cannot be read</source>
        <translation>la valeur de «&#xa0;%1&#xa0;» à la ligne %2 de la table %3 ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its table %1 holds %2 rows, but only %3 can be read</source>
        <translation>sa table %1 contient %2 lignes, mais seules %3 peuvent être lues</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+5"/>
        <source>it cannot be read as an Access database</source>
        <translation>il ne peut pas être lu comme une base de données Access</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its table %1 cannot be read</source>
        <translation>sa table %1 ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The converted collection failed its check (%1; %2 of %3 comics, %4 of %5 aliases).</source>
        <translation>La collection convertie a échoué à sa vérification (%1&#xa0;; %2 comics sur %3, %4 alias sur %5).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file &quot;%1&quot; is in the way of keeping the original.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» empêche de conserver l&apos;original.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The original could not be kept as &quot;%1&quot; (%2).</source>
        <translation>L&apos;original n&apos;a pas pu être conservé sous le nom «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Access 2007 format</source>
        <translation>format Access 2007</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet format</source>
        <translation>format Jet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection cannot be written in the folder &quot;%1&quot; (%2).</source>
        <translation>La collection convertie ne peut pas être écrite dans le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The comics of &quot;%1&quot; could not be written into the converted collection (%2).</source>
        <translation>Les comics de «&#xa0;%1&#xa0;» n&apos;ont pas pu être écrits dans la collection convertie (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection could not take the name &quot;%1&quot; (%2).</source>
        <translation>La collection convertie n&apos;a pas pu prendre le nom «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
</context>
<context>
    <name>KnownExports</name>
    <message>
        <location filename="../data/transfer/KnownExports.cpp" line="+208"/>
        <source>Recognized: an export of %1</source>
        <translation>Reconnu&#xa0;: un export de %1</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../data/upkeep/Maintenance.cpp" line="+54"/>
        <source>The collection %1 was not changed.</source>
        <translation>La collection %1 n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Le fichier de collection %1 est verrouillé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough room on the disk for the work file beside %1. Free some space and try again.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour le fichier de travail à côté de %1. Libérez de l&apos;espace et réessayez.</translation>
    </message>
    <message>
        <source>The file %1 is not a collection database, so it cannot be %2.</source>
        <translation type="vanished">Le fichier %1 n&apos;est pas une base de données de collection&#xa0;: il ne peut donc pas être %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 is damaged, so it cannot be compacted. Repair it with File &gt; Repair Database first.</source>
        <translation>Le fichier de collection %1 est endommagé&#xa0;: il ne peut donc pas être compacté. Réparez-le d&apos;abord avec Fichier &gt; Réparer la base.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection file %1 is damaged beyond repair: its list of tables cannot be read. Restore it from a backup.</source>
        <translation>Le fichier de collection %1 est endommagé au-delà de toute réparation&#xa0;: sa liste de tables ne peut pas être lue. Restaurez-le à partir d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>The collection file %1 could not be %2.</source>
        <translation type="vanished">Le fichier de collection %1 n&apos;a pas pu être %2.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The file %1 is not a collection database, so it cannot be compacted.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données de collection&#xa0;: il ne peut donc pas être compacté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a collection database, so it cannot be repaired.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données de collection&#xa0;: il ne peut donc pas être réparé.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 could not be compacted.</source>
        <translation>Le fichier de collection %1 n&apos;a pas pu être compacté.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 could not be repaired.</source>
        <translation>Le fichier de collection %1 n&apos;a pas pu être réparé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A file %1 is already there and could not be moved aside. It may hold a copy of the collection, so it was left alone: move or delete it, then try again.</source>
        <translation>Un fichier %1 existe déjà et n&apos;a pas pu être mis de côté. Il contient peut-être une copie de la collection, il a donc été laissé tel quel&#xa0;: déplacez-le ou supprimez-le, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The work file %1 could not be created.</source>
        <translation>Le fichier de travail %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>A work file %1 was left by a compaction or repair that did not finish. It is not the same as the collection and may hold something you need, so it was kept as %2.</source>
        <translation>Un fichier de travail %1 a été laissé par un compactage ou une réparation inachevés. Il diffère de la collection et contient peut-être quelque chose dont vous avez besoin&#xa0;: il a donc été conservé sous le nom %2.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The new copy of %1 failed its integrity check, so it was discarded.</source>
        <translation>La nouvelle copie de %1 a échoué à la vérification d&apos;intégrité&#xa0;: elle a donc été abandonnée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The new copy of %1 held %2 rows of %3 instead of %4, so it was discarded.</source>
        <translation>La nouvelle copie de %1 contenait %2 lignes de %3 au lieu de %4&#xa0;: elle a donc été abandonnée.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>comics</source>
        <translation>comics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aliases</source>
        <translation>alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>covers</source>
        <translation>couvertures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>want list entries</source>
        <translation>entrées de la liste de souhaits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rows of %1</source>
        <translation>lignes de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 could be read.</source>
        <translation>Aucun élément n&apos;a pu être lu (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 up to ID %2 could not be read.</source>
        <translation>%1&#xa0;: les ID jusqu&apos;à %2 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from ID %2 on could not be read.</source>
        <translation>%1&#xa0;: les ID à partir de %2 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 with ID %2 could not be read.</source>
        <translation>%1&#xa0;: l&apos;ID %2 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 with IDs %2 to %3 could not be read.</source>
        <translation>%1&#xa0;: les ID %2 à %3 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no rows</source>
        <translation>aucune ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 was damaged. It was rebuilt from every row that could still be read, with its indexes made anew: %2 were kept.</source>
        <translation>Le fichier de collection %1 était endommagé. Il a été reconstruit à partir de toutes les lignes encore lisibles, avec des index recréés. Éléments conservés&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Left out, for their definitions are not Pulpora&apos;s own and could not be made safely: %1.</source>
        <translation> Laissés de côté, car leurs définitions ne sont pas celles de Pulpora et n&apos;ont pas pu être recréées sans risque&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Nothing was lost.</source>
        <translation> Rien n&apos;a été perdu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The damaged file was kept as %1.</source>
        <translation> Le fichier endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The collection file %1 is sound; nothing needed repair.</source>
        <translation>Le fichier de collection %1 est sain&#xa0;; aucune réparation n&apos;était nécessaire.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The damaged file could not be kept as %1, so the repair was not put in its place.</source>
        <translation>Le fichier endommagé n&apos;a pas pu être conservé sous le nom %1&#xa0;: la réparation n&apos;a donc pas été mise à sa place.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../widgets/Messages.cpp" line="+88"/>
        <source>%1 can show only %2 of the %3 characters of its stored value, and it has been changed. Saving keeps only what it holds now: %4 characters, &quot;%5&quot;. The rest of the stored value is lost.

Save the shortened value, or go back to it?</source>
        <translation>%1 ne peut afficher que %2 des %3 caractères de sa valeur enregistrée, et il a été modifié. L&apos;enregistrement ne garde que ce qu&apos;il contient maintenant&#xa0;: %4 caractères, «&#xa0;%5&#xa0;». Le reste de la valeur enregistrée est perdu.

Enregistrer la valeur raccourcie, ou revenir à l&apos;ancienne&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Shortened</source>
        <translation>&amp;Garder la version courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Go Back</source>
        <translation>&amp;Revenir</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <location filename="../data/files/PartFiles.cpp" line="+80"/>
        <source>no free name</source>
        <translation>aucun nom libre</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="-44"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No preview</source>
        <translation>Pas d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="-119"/>
        <source>Comic</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue Date</source>
        <translation>Parution</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Nb ex.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Prix de couv.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near Mint Value</source>
        <translation>Valeur NM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Encré par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penciled By</source>
        <translation>Dessiné par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written By</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Numéro imprimé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Gradé par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seller</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Rangement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed By</source>
        <translation>Signé par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numéro GCD</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../data/collection/RecordSource.cpp" line="+114"/>
        <source>The record source &quot;%1&quot; has no ID column.</source>
        <translation>La source d&apos;enregistrements «&#xa0;%1&#xa0;» n&apos;a pas de colonne ID.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No collection is open.</source>
        <translation>Aucune collection n&apos;est ouverte.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The record is not being edited.</source>
        <translation>La fiche n&apos;est pas en cours de modification.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field cannot be changed.</source>
        <translation>Le champ ne peut pas être modifié.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no current record.</source>
        <translation>Il n&apos;y a pas de fiche courante.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The record was deleted by another window.</source>
        <translation>La fiche a été supprimée par une autre fenêtre.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../data/files/RegularFile.cpp" line="+22"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a link to %1, which is %2, not a regular file</source>
        <translation>c&apos;est un lien vers %1, qui est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <location filename="../side_windows/ReportEngine.cpp" line="+45"/>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>The report template &quot;%1&quot; names the field &quot;%2&quot; at %3, but the record source &quot;%4&quot; has no such field.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» nomme le champ «&#xa0;%2&#xa0;» en %3, mais la source d&apos;enregistrements «&#xa0;%4&#xa0;» n&apos;a pas de champ de ce nom.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>La base de données «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report template &quot;%1&quot; reads the record source &quot;%2&quot; at %3, but the database &quot;%4&quot; has no table or saved view of that name.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» lit la source d&apos;enregistrements «&#xa0;%2&#xa0;» en %3, mais la base de données «&#xa0;%4&#xa0;» n&apos;a ni table ni vue enregistrée de ce nom.</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+62"/>
        <source>The database &quot;%1&quot; cannot be read: %2.</source>
        <translation>La base de données «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The report template &quot;%1&quot; sums the field &quot;%2&quot; at %3, but that field holds text.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» fait la somme du champ «&#xa0;%2&#xa0;» en %3, mais ce champ contient du texte.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report template &quot;%1&quot; does not fit on the page: its bands need %2 in of the %3 in between the margins.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» ne tient pas sur la page&#xa0;: ses bandes demandent %2&#xa0;po sur les %3&#xa0;po disponibles entre les marges.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation>Le rapport n&apos;a pas pu être envoyé à l&apos;imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The printer stopped at page %1 of the report.</source>
        <translation>L&apos;imprimante s&apos;est arrêtée à la page %1 du rapport.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>(too large)</source>
        <translation>(trop grand)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The report template &quot;%1&quot; does not exist.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The report template &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; is not a report template (%2: %3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas un modèle de rapport (%2&#xa0;: %3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report template &quot;%1&quot; has an error at %2: %3.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» contient une erreur en %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The report template &quot;%1&quot; names no database.</source>
        <translation>Le modèle de rapport «&#xa0;%1&#xa0;» ne nomme aucune base de données.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <location filename="../side_windows/ReportTemplate.cpp" line="+54"/>
        <source>a &quot;}&quot; closes nothing (write &quot;}}&quot; for a brace)</source>
        <translation>un «&#xa0;}&#xa0;» ne ferme rien (écrivez «&#xa0;}}&#xa0;» pour une accolade)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a &quot;{&quot; is never closed (write &quot;{{&quot; for a brace)</source>
        <translation>un «&#xa0;{&#xa0;» n&apos;est jamais fermé (écrivez «&#xa0;{{&#xa0;» pour une accolade)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;{%1}&quot; is not one of {page}, {pages} and {date}</source>
        <translation>«&#xa0;{%1}&#xa0;» n&apos;est ni {page}, ni {pages}, ni {date}</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>text &quot;%1&quot; is out of place here</source>
        <translation>le texte «&#xa0;%1&#xa0;» n&apos;a pas sa place ici</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 holds no elements</source>
        <translation>%1 ne peut contenir aucun élément</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no attribute &quot;%2&quot;</source>
        <translation>%1 n&apos;a pas d&apos;attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 needs a &quot;%2&quot;</source>
        <translation>%1 nécessite un attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot; is &quot;%3&quot;, not a length such as &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; or &quot;1cm&quot;</source>
        <translation>%1 «&#xa0;%2&#xa0;» vaut «&#xa0;%3&#xa0;», ce qui n&apos;est pas une longueur comme «&#xa0;12pt&#xa0;», «&#xa0;0.5in&#xa0;», «&#xa0;10mm&#xa0;» ou «&#xa0;1cm&#xa0;»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; is longer than 100 inches</source>
        <translation>%1 «&#xa0;%2&#xa0;» dépasse 100 pouces</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; must be a number from %3 to %4</source>
        <translation>%1 «&#xa0;%2&#xa0;» doit être un nombre de %3 à %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 &quot;%2&quot; must be &quot;yes&quot; or &quot;no&quot;</source>
        <translation>%1 «&#xa0;%2&#xa0;» doit valoir «&#xa0;yes&#xa0;» ou «&#xa0;no&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 names no font</source>
        <translation>%1 ne nomme aucune police</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>its first element is %1, not &lt;report&gt;</source>
        <translation>son premier élément est %1, et non &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds no elements</source>
        <translation>il ne contient aucun élément</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+105"/>
        <source>the report has a second %1</source>
        <translation>le rapport contient un deuxième %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>%1 is not an element of a report</source>
        <translation>%1 n&apos;est pas un élément de rapport</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the report has no &lt;data&gt; naming its record source</source>
        <translation>le rapport n&apos;a pas de &lt;data&gt; nommant sa source d&apos;enregistrements</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a paper size such as &quot;Letter&quot;, &quot;Legal&quot; or &quot;A4&quot;</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un format de papier comme «&#xa0;Letter&#xa0;», «&#xa0;Legal&#xa0;» ou «&#xa0;A4&#xa0;»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;page&gt; &quot;orientation&quot; must be &quot;portrait&quot; or &quot;landscape&quot;</source>
        <translation>&lt;page&gt; «&#xa0;orientation&#xa0;» doit valoir «&#xa0;portrait&#xa0;» ou «&#xa0;landscape&#xa0;»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the margins leave nothing of the page</source>
        <translation>les marges ne laissent rien de la page</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not an element of &lt;data&gt;</source>
        <translation>%1 n&apos;est pas un élément de &lt;data&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;sort&gt; &quot;order&quot; must be &quot;ascending&quot; or &quot;descending&quot;</source>
        <translation>&lt;sort&gt; «&#xa0;order&#xa0;» doit valoir «&#xa0;ascending&#xa0;» ou «&#xa0;descending&#xa0;»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not an element of &lt;group&gt;</source>
        <translation>%1 n&apos;est pas un élément de &lt;group&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 needs a &quot;height&quot;</source>
        <translation>%1 nécessite un attribut «&#xa0;height&#xa0;»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a &lt;field&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;field&gt; doit se trouver dans &lt;detail&gt;, &lt;group-header&gt; ou &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a &lt;summary&gt; belongs in &lt;group-footer&gt; or &lt;report-footer&gt;</source>
        <translation>un &lt;summary&gt; doit se trouver dans &lt;group-footer&gt; ou &lt;report-footer&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;summary&gt; of function &quot;sum&quot; needs a &quot;field&quot;</source>
        <translation>un &lt;summary&gt; de fonction «&#xa0;sum&#xa0;» nécessite un attribut «&#xa0;field&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;summary&gt; &quot;function&quot; must be &quot;count&quot; or &quot;sum&quot;</source>
        <translation>&lt;summary&gt; «&#xa0;function&#xa0;» doit valoir «&#xa0;count&#xa0;» ou «&#xa0;sum&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;cover&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;cover&gt; doit se trouver dans &lt;detail&gt;, &lt;group-header&gt; ou &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not an element of a band</source>
        <translation>%1 n&apos;est pas un élément de bande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs a &quot;width&quot;</source>
        <translation>%1 nécessite un attribut «&#xa0;width&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &quot;align&quot; must be &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>%1 «&#xa0;align&#xa0;» doit valoir «&#xa0;left&#xa0;», «&#xa0;center&#xa0;» ou «&#xa0;right&#xa0;»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;format&quot; must be &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; or &quot;date&quot;</source>
        <translation>%1 «&#xa0;format&#xa0;» doit valoir «&#xa0;auto&#xa0;», «&#xa0;text&#xa0;», «&#xa0;number&#xa0;», «&#xa0;money&#xa0;» ou «&#xa0;date&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>in this &lt;text&gt;, %1</source>
        <translation>dans ce &lt;text&gt;, %1</translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message>
        <location filename="../data/scan/ScanRun.cpp" line="+67"/>
        <source>The scan held no barcode.</source>
        <translation>Le scan ne contenait aucun code-barres.</translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>you have %n copies</source>
        <translation>
            <numerusform>vous en avez %n exemplaire</numerusform>
            <numerusform>vous en avez %n exemplaires</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../data/collection/Schema.cpp" line="+31"/>
        <source>The built-in resource %1 is missing.</source>
        <translation>La ressource intégrée %1 est introuvable.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step %1 of the upgrade left %2 rows in the table %3, which held %4.</source>
        <translation>L&apos;étape %1 de la mise à niveau a laissé %2 lignes dans la table %3, qui en contenait %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step %1 of the upgrade did not make the order %2.</source>
        <translation>L&apos;étape %1 de la mise à niveau n&apos;a pas créé l&apos;ordre %2.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection file %1 could not be kept as %2 before its upgrade, so it was not changed.</source>
        <translation>Le fichier de collection %1 n&apos;a pas pu être conservé sous le nom %2 avant sa mise à niveau&#xa0;: il n&apos;a donc pas été modifié.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The %1 %2 is not one definition of a %1.</source>
        <translation>L&apos;objet %1 %2 n&apos;est pas une définition unique d&apos;objet %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The collection file %1 was made by a newer version of Pulpora (its collection version is %2; this version of Pulpora reads collections up to version %3). It was not changed: open it with the newer version.</source>
        <translation>Le fichier de collection %1 a été créé par une version plus récente de Pulpora (sa version de collection est %2&#xa0;; cette version de Pulpora lit les collections jusqu&apos;à la version %3). Il n&apos;a pas été modifié&#xa0;: ouvrez-le avec la version plus récente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The collection file %1 could not be upgraded from version %2 to version %3, so it was not changed.

(%4)</source>
        <translation>Le fichier de collection %1 n&apos;a pas pu être mis à niveau de la version %2 à la version %3&#xa0;: il n&apos;a donc pas été modifié.

(%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Keeping a copy of the collection as it was...</source>
        <translation>Conservation d&apos;une copie de la collection telle qu&apos;elle était...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bringing the collection up to version %1 of %2...</source>
        <translation>Mise à niveau de la collection&#xa0;: version %1 sur %2...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving the upgraded collection...</source>
        <translation>Enregistrement de la collection mise à niveau...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The collection file %1 held views, indexes or triggers that are not as Pulpora makes them: %2. They were made again as Pulpora makes them, so that the collection shows and saves what it should. No comic was changed.</source>
        <translation>Le fichier de collection %1 contenait des vues, des index ou des déclencheurs qui ne sont pas tels que Pulpora les crée&#xa0;: %2. Ils ont été recréés comme Pulpora les crée, afin que la collection affiche et enregistre ce qu&apos;elle doit. Aucun comic n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not rename %1 to %2.</source>
        <translation>Impossible de renommer %1 en %2.</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../data/collection/SearchField.cpp" line="+18"/>
        <source>Comic Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Series Title</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inked By</source>
        <translation>Encré par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penciled By</source>
        <translation>Dessiné par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written By</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issue Label</source>
        <translation>Numéro imprimé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Gradé par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Rangement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed</source>
        <translation>Signé par</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <location filename="../data/collection/SortOrders.cpp" line="+15"/>
        <source>Comic &amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Comic</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Publisher</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Series Title</source>
        <translation>&amp;Série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series Title</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue &amp;Date</source>
        <translation>Date de &amp;parution</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Inked By</source>
        <translation>&amp;Encré par</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Penciled By</source>
        <translation>Dessi&amp;né par</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Written By</source>
        <translation>É&amp;crit par</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Condition</source>
        <translation>Ét&amp;at</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cover &amp;Price</source>
        <translation>P&amp;rix de couverture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mint Value</source>
        <translation>Valeur &amp;Mint</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current &amp;Value</source>
        <translation>&amp;Valeur actuelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;urchase Price</source>
        <translation>Prix d&apos;ac&amp;hat</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+35"/>
        <source>The collection file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a collection database.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une base de données de collection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is damaged.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» est endommagé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is locked by another program. Close that program and start Pulpora again.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» est verrouillé par un autre programme. Fermez ce programme et relancez Pulpora.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The COMICS table has columns that the converted collection does not hold: %1.</source>
        <translation>La table COMICS a des colonnes que la collection convertie ne contient pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has tables that the converted collection does not use: %1.</source>
        <translation>Le fichier a des tables que la collection convertie n&apos;utilise pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no table of character aliases, so the alias list starts empty.</source>
        <translation>Le fichier n&apos;a pas de table d&apos;alias de personnages&#xa0;: la liste des alias commence donc vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was converted.

%1

Everything is still in the original, &quot;%2&quot;.</source>
        <translation>La collection a été convertie.

%1

Tout se trouve encore dans l&apos;original, «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Pulpora has left the file as it was.</source>
        <translation>

Pulpora a laissé le fichier tel quel.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The collection could not be converted.

%1

The original file is unchanged.</source>
        <translation>La collection n&apos;a pas pu être convertie.

%1

Le fichier original n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The collection &quot;%1&quot; is kept in the Access 2007 database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La collection «&#xa0;%1&#xa0;» est enregistrée au format de base de données Access 2007. Pulpora va la convertir dans son propre format, sous le même nom.

Le fichier original est conservé intact à côté, sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection &quot;%1&quot; is kept in the older Jet database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La collection «&#xa0;%1&#xa0;» est enregistrée dans l&apos;ancien format de base de données Jet. Pulpora va la convertir dans son propre format, sous le même nom.

Le fichier original est conservé intact à côté, sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>

Pulpora can repair it now: every comic that can still be read is kept, and if any are lost the damaged file is kept beside the repaired one.</source>
        <translation>

Pulpora peut le réparer maintenant&#xa0;: tous les comics encore lisibles sont conservés, et si certains sont perdus, le fichier endommagé est conservé à côté du fichier réparé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Repair</source>
        <translation>&amp;Réparer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Welcome to Pulpora. You have no collection yet; Pulpora will keep yours in &quot;%1&quot;.

Start with the sample collection, to look around, with an empty one, or with the comics of a spreadsheet?</source>
        <translation>Bienvenue dans Pulpora. Vous n&apos;avez pas encore de collection&#xa0;; Pulpora conservera la vôtre dans «&#xa0;%1&#xa0;».

Commencer avec la collection d&apos;exemple, pour découvrir le programme, avec une collection vide, ou avec les comics d&apos;un tableur&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Sample Collection</source>
        <translation>Collection d&apos;&amp;exemple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Empty Collection</source>
        <translation>Collection &amp;vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import a Spreadsheet...</source>
        <translation>&amp;Importer un tableur...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection &quot;%1&quot; could not be made in the folder &quot;%2&quot;.

(%3)</source>
        <translation>La collection «&#xa0;%1&#xa0;» n&apos;a pas pu être créée dans le dossier «&#xa0;%2&#xa0;».

(%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upgrading the collection...</source>
        <translation>Mise à niveau de la collection...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The collection &quot;%1&quot; was brought up to this version of Pulpora. The file as it was is kept beside it as &quot;%2&quot;.</source>
        <translation>La collection «&#xa0;%1&#xa0;» a été mise à niveau pour cette version de Pulpora. Le fichier tel qu&apos;il était est conservé à côté, sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+28"/>
        <source>pulpora: Pulpora needs a graphical desktop session: run it from a terminal of your desktop, not over a plain SSH connection.
</source>
        <translation>pulpora&#xa0;: Pulpora a besoin d&apos;une session de bureau graphique&#xa0;: lancez-le depuis un terminal de votre bureau, pas via une simple connexion SSH.
</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../data/collection/Statistics.cpp" line="+86"/>
        <source>No publisher</source>
        <translation>Sans éditeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1s</source>
        <translation>Années %1</translation>
    </message>
</context>
<context>
    <name>TaskProgressDialog</name>
    <message>
        <location filename="../widgets/TaskProgress.cpp" line="+25"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TellicoReader</name>
    <message>
        <location filename="../data/transfer/TellicoReader.cpp" line="+80"/>
        <source>it is not a whole zip archive</source>
        <translation>ce n&apos;est pas une archive zip complète</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds no %1</source>
        <translation>il ne contient pas de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its %1 cannot be unpacked</source>
        <translation>son %1 ne peut pas être décompressé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 is not well-formed XML at line %2: %3</source>
        <translation>son %1 n&apos;est pas un XML bien formé à la ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read as a Tellico collection: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu comme une collection Tellico&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>its %1 holds no Tellico collection</source>
        <translation>son %1 ne contient aucune collection Tellico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its collection is not one of comic books</source>
        <translation>sa collection n&apos;est pas une collection de comics</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its collection declares no fields</source>
        <translation>sa collection ne déclare aucun champ</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../transfer/TransferCommands.cpp" line="+31"/>
        <source>%1 written to &quot;%2&quot;.</source>
        <translation>Écrit dans «&#xa0;%2&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Import Comics</source>
        <translation>Importer des comics</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+42"/>
        <location line="+12"/>
        <source>Export Comics</source>
        <translation>Exporter des comics</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comics.csv</source>
        <translation>Comics.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Writing the comics to &quot;%1&quot;...</source>
        <translation>Écriture des comics dans «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n comics written...</source>
        <translation>
            <numerusform>%n comic écrit...</numerusform>
            <numerusform>%n comics écrits...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n comics</source>
        <translation>
            <numerusform>%n comic</numerusform>
            <numerusform>%n comics</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The comics could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Les comics n&apos;ont pas pu être lus dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Added: %1</source>
        <translation>Ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Import Aliases</source>
        <translation>Importer des alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Aliases</source>
        <translation>Exporter des alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases.csv</source>
        <translation>Alias.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no character: %1</source>
        <translation>Ignorés, déjà dans la liste ou sans personnage&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Les alias n&apos;ont pas pu être ajoutés à la collection «&#xa0;%1&#xa0;»&#xa0;: %2

La liste est restée telle quelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The aliases could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Les alias n&apos;ont pas pu être lus dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
        <translation>Importer une liste de souhaits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Want List</source>
        <translation>Exporter la liste de souhaits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Want List.csv</source>
        <translation>Liste de souhaits.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no title: %1</source>
        <translation>Ignorées, déjà dans la liste ou sans titre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The want list could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>La liste de souhaits n&apos;a pas pu être ajoutée à la collection «&#xa0;%1&#xa0;»&#xa0;: %2

La liste est restée telle quelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The want list could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>La liste de souhaits n&apos;a pas pu être lue dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
</context>
<context>
    <name>WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest First</source>
        <translation>Plus récents d&apos;abord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most I Would Pay</source>
        <translation>Prix maximum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Still Wanted First</source>
        <translation>Encore recherchés d&apos;abord</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../data/transfer/WorkbookReader.cpp" line="+57"/>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 cannot be read: it is a damaged zip file.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: c&apos;est un fichier zip endommagé.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part %1</source>
        <translation>la partie %1 manque</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file %1 is a zip file, but not a workbook (.xlsx or .ods).</source>
        <translation>Le fichier %1 est un fichier zip, mais pas un classeur (.xlsx ou .ods).</translation>
    </message>
    <message>
        <location line="+333"/>
        <location line="+150"/>
        <source>a cell of row %1 lies beyond the last column</source>
        <translation>une cellule de la ligne %1 dépasse la dernière colonne</translation>
    </message>
    <message>
        <source>text kept in its cells (inline strings)</source>
        <translation type="vanished">du texte stocké dans ses cellules (chaînes inline)</translation>
    </message>
    <message>
        <source>cells of true or false values</source>
        <translation type="vanished">des cellules aux valeurs vrai ou faux</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">Non</translation>
    </message>
    <message>
        <location line="-636"/>
        <source>The file %1 cannot be read: it is a damaged workbook (%2).</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: c&apos;est un classeur endommagé (%2).</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which cannot be read from it; saved as CSV from a spreadsheet program, it can be imported.</source>
        <translation type="vanished">Le classeur %1 contient %2, que Pulpora ne peut pas y lire&#xa0;; enregistré au format CSV depuis un tableur, il peut être importé.</translation>
    </message>
    <message>
        <location line="+726"/>
        <source>The workbook %1 has no sheet.</source>
        <translation>Le classeur %1 n&apos;a aucune feuille.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The workbook %1 has no sheet &quot;%2&quot;; its sheets are: %3.</source>
        <translation>Le classeur %1 n&apos;a pas de feuille «&#xa0;%2&#xa0;»&#xa0;; ses feuilles sont&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>WriteAccess</name>
    <message>
        <location filename="../data/files/WriteAccess.cpp" line="+38"/>
        <source>The folder &quot;%1&quot; that holds the collection file &quot;%2&quot; is read-only.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» qui contient le fichier de collection «&#xa0;%2&#xa0;» est en lecture seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is read-only.</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» est en lecture seule.</translation>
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
        <translation>une feuille contient au plus %L1 comics.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>the %1 of the comic with ID %2 is longer than the %L3 characters a cell holds.</source>
        <translation>le champ %1 du comic d&apos;ID %2 dépasse les %L3 caractères que peut contenir une cellule.</translation>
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
        <translation>Copyright © 2026 Les développeurs de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Pulpora developers</source>
        <translation>Les développeurs de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: the Pulpora repository</source>
        <translation>Code source&#xa0;: le dépôt de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No warranty: see %1</source>
        <translation>Aucune garantie&#xa0;: voir %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt %1 and SQLite %2</source>
        <translation>Qt %1 et SQLite %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection: %1</source>
        <translation>La collection&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings: %1</source>
        <translation>Les réglages&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Pulpora</source>
        <translation>À propos de Pulpora</translation>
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
        <translation>Alias des personnages</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
</context>
<context>
    <name>pulpora::BackupCommand</name>
    <message>
        <location filename="../main_window/BackupCommand.cpp" line="+27"/>
        <source>Back Up Collection</source>
        <translation>Sauvegarder la collection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Collections (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup cannot replace the collection file &quot;%1&quot; itself. Choose another name or place.</source>
        <translation>La sauvegarde ne peut pas remplacer le fichier de collection «&#xa0;%1&#xa0;» lui-même. Choisissez un autre nom ou un autre emplacement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking the backup &quot;%1&quot;...</source>
        <translation>Vérification de la sauvegarde «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backing up the collection to &quot;%1&quot;...</source>
        <translation>Sauvegarde de la collection dans «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The collection was not backed up.</source>
        <translation>La collection n&apos;a pas été sauvegardée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup was cancelled; no file was written.</source>
        <translation>La sauvegarde a été annulée&#xa0;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was backed up to &quot;%1&quot;.</source>
        <translation>La collection a été sauvegardée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backed up to &quot;%1&quot;.</source>
        <translation>Sauvegardé dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>pulpora::CameraReader</name>
    <message>
        <location filename="../scan/CameraReader.cpp" line="+32"/>
        <source>Camera picture</source>
        <translation>Photo de la caméra</translation>
    </message>
</context>
<context>
    <name>pulpora::CollectionListFrm</name>
    <message>
        <location filename="../overview/CollectionListFrm.cpp" line="+106"/>
        <source>Collection List</source>
        <translation>Liste de la collection</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right-click, or press the menu key, to choose the columns shown.</source>
        <translation>Clic droit, ou touche Menu, pour choisir les colonnes affichées.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Issues and their copies</source>
        <translation>Numéros et leurs exemplaires</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Group Copies</source>
        <translation>&amp;Grouper les exemplaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per issue with its copies; open one to see its copies.</source>
        <translation>Une ligne par numéro avec ses exemplaires&#xa0;; ouvrez-en une pour voir ses exemplaires.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save the comic being edited in the main window before sorting.</source>
        <translation>Enregistrez le comic en cours de modification dans la fenêtre principale avant de trier.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The collection file &quot;%1&quot; could not be searched: %2</source>
        <translation>Impossible de chercher dans le fichier de collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No title at or after &quot;%1&quot;.</source>
        <translation>Aucun titre à partir de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save the comic being edited in the main window before choosing another.</source>
        <translation>Enregistrez le comic en cours de modification dans la fenêtre principale avant d&apos;en choisir un autre.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The copies of the collection file &quot;%1&quot; could not be grouped: %2</source>
        <translation>Les exemplaires du fichier de collection «&#xa0;%1&#xa0;» n&apos;ont pas pu être groupés&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln issues</source>
        <translation>
            <numerusform>%Ln numéro</numerusform>
            <numerusform>%Ln numéros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln comics</source>
        <translation>
            <numerusform>%Ln comic</numerusform>
            <numerusform>%Ln comics</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::CompactFrm</name>
    <message>
        <location filename="../upkeep/CompactFrm.cpp" line="+11"/>
        <source>Compact Database</source>
        <translation>Compacter la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Compact the Database.</source>
        <translation>Cliquez sur OK quand vous êtes prêt à compacter la base de données.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compact</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compacting Comics Database</source>
        <translation>Compactage de la base de comics</translation>
    </message>
</context>
<context>
    <name>pulpora::CopyGroupModel</name>
    <message>
        <location filename="../data/collection/CopyGroupModel.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best Grade</source>
        <translation>Meilleur état</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverCommands</name>
    <message>
        <location filename="../main_window/CoverCommands.cpp" line="+27"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La couverture du comic n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Set Cover</source>
        <translation>Définir la couverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+14"/>
        <source>The clipboard&apos;s image</source>
        <translation>L&apos;image du presse-papiers</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The clipboard holds no image. Copy a cover picture or an image file, then paste it again.</source>
        <translation>Le presse-papiers ne contient aucune image. Copiez une image de couverture ou un fichier image, puis collez à nouveau.</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverFrm</name>
    <message>
        <location filename="../side_windows/CoverFrm.cpp" line="+17"/>
        <location line="+26"/>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover: %1</source>
        <translation>Couverture&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverView</name>
    <message>
        <location filename="../widgets/CoverView.cpp" line="+38"/>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The cover cannot be read:
%1</source>
        <translation>La couverture ne peut pas être lue&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No cover</source>
        <translation>Pas de couverture</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 × %2 pixels, %3</source>
        <translation>%1 × %2 pixels, %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>The dropped image</source>
        <translation>L&apos;image déposée</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The dropped address %1 is not a file on this computer; save the image first, then drop the file.</source>
        <translation>L&apos;adresse déposée %1 n&apos;est pas un fichier de cet ordinateur&#xa0;; enregistrez d&apos;abord l&apos;image, puis déposez le fichier.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La couverture du comic n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>pulpora::DataControl</name>
    <message>
        <location filename="../widgets/DataControl.cpp" line="+35"/>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>pulpora::DataGrid</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+144"/>
        <source>The %1 cell</source>
        <translation>La cellule %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The %1 column cannot take this value. %2</source>
        <translation>La colonne %1 ne peut pas accepter cette valeur. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change could not be saved in the collection file &quot;%1&quot;.</source>
        <translation>La modification n&apos;a pas pu être enregistrée dans le fichier de collection «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is kept here: try again, or press Esc to undo it.</source>
        <translation> Elle est conservée ici&#xa0;: réessayez, ou appuyez sur Échap pour l&apos;annuler.</translation>
    </message>
</context>
<context>
    <name>pulpora::GcdCommands</name>
    <message>
        <location filename="../main_window/GcdCommands.cpp" line="+45"/>
        <source>Comic Database</source>
        <translation>Base de données comics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the look-up index of &quot;%1&quot;...</source>
        <translation>Création de l&apos;index de recherche de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The look-up index of &quot;%1&quot; could not be made.

(%2)</source>
        <translation>L&apos;index de recherche de «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.

(%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use GCD Data File</source>
        <translation>Utiliser un fichier GCD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GCD data (*.zip *.sqlite *.sqlite3 *.db);;All files (*)</source>
        <translation>Données GCD (*.zip *.sqlite *.sqlite3 *.db);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No GCD data file was chosen; the one in use is unchanged.</source>
        <translation>Aucun fichier de données GCD n&apos;a été choisi&#xa0;; celui en service reste inchangé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look-ups read &quot;%1&quot;.</source>
        <translation>Les recherches utilisent «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Grand Comics Database file is in use. Download its SQLite file from comics.org, then choose it with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Aucun fichier Grand Comics Database n&apos;est utilisé. Téléchargez son fichier SQLite sur comics.org, puis choisissez-le avec Fichier &gt; Base de données comics &gt; Utiliser un fichier GCD.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The GCD data file &quot;%1&quot; is no longer there. Choose it again with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>Le fichier de données GCD «&#xa0;%1&#xa0;» n&apos;existe plus. Choisissez-le à nouveau avec Fichier &gt; Base de données comics &gt; Utiliser un fichier GCD.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the GCD</source>
        <translation>la GCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filled from the GCD&apos;s %1 %2: click Save to keep it.</source>
        <translation>Rempli à partir de %1 n° %2 de la GCD&#xa0;: cliquez sur Enregistrer pour le conserver.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chosen issue could not be read from &quot;%1&quot;.

(%2)</source>
        <translation>Le numéro choisi n&apos;a pas pu être lu dans «&#xa0;%1&#xa0;».

(%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No series of the GCD is named &quot;%1&quot;. Look the comic up with Record &gt; Look Up to tie it to its GCD issue.</source>
        <translation>Aucune série de la GCD ne s&apos;appelle «&#xa0;%1&#xa0;». Identifiez le comic avec Fiche &gt; Consulter la GCD pour le relier à son numéro GCD.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Added %n issues to the want list.</source>
        <translation>
            <numerusform>%n numéro ajouté à la liste de souhaits.</numerusform>
            <numerusform>%n numéros ajoutés à la liste de souhaits.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not added to the want list.</source>
        <translation>Les numéros n&apos;ont pas été ajoutés à la liste de souhaits.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The series of &quot;%1&quot; could not be read.</source>
        <translation>La série de «&#xa0;%1&#xa0;» n&apos;a pas pu être lue.</translation>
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
        <translation>Aide de Pulpora</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>pulpora::HistoryCommands</name>
    <message>
        <location filename="../main_window/HistoryCommands.cpp" line="+27"/>
        <source>Save</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cover of</source>
        <translation>Couverture de</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Import of %Ln aliases</source>
        <translation>
            <numerusform>Import de %Ln alias</numerusform>
            <numerusform>Import de %Ln alias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Import of %Ln comics</source>
        <translation>
            <numerusform>Import de %Ln comic</numerusform>
            <numerusform>Import de %Ln comics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+46"/>
        <source>Take back the import of %Ln comics?</source>
        <translation>
            <numerusform>Annuler l&apos;import de %Ln comic&#xa0;?</numerusform>
            <numerusform>Annuler l&apos;import de %Ln comics&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Bring back the import of %Ln comics?</source>
        <translation>
            <numerusform>Rétablir l&apos;import de %Ln comic&#xa0;?</numerusform>
            <numerusform>Rétablir l&apos;import de %Ln comics&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Import</source>
        <translation>&amp;Annuler l&apos;import</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo Import</source>
        <translation>&amp;Rétablir l&apos;import</translation>
    </message>
    <message>
        <source>Taking back the %1...</source>
        <translation type="vanished">Annulation de l&apos;%1...</translation>
    </message>
    <message>
        <source>Bringing back the %1...</source>
        <translation type="vanished">Rétablissement de l&apos;%1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taking back: %1...</source>
        <translation>Annulation&#xa0;: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bringing back: %1...</source>
        <translation>Rétablissement&#xa0;: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was not undone.</source>
        <translation>Échec de l&apos;annulation&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 was not redone.</source>
        <translation>Échec du rétablissement&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>comic</source>
        <translation>ce comic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>alias</source>
        <translation>cet alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be undone: another program has changed this %2 since.</source>
        <translation>Annulation impossible (%1)&#xa0;: un autre programme a modifié %2 depuis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be redone: another program has changed this %2 since.</source>
        <translation>Rétablissement impossible (%1)&#xa0;: un autre programme a modifié %2 depuis.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed, and the step has left the undo history.</source>
        <translation>Rien n&apos;a été modifié, et cette étape a été retirée de l&apos;historique d&apos;annulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not undone: %1.</source>
        <translation>Non annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not redone: %1.</source>
        <translation>Non rétabli&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 was done, but the comic cannot be shown now.</source>
        <translation>%1&#xa0;: opération effectuée, mais le comic ne peut pas être affiché pour le moment.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1.</source>
        <translation>Rétabli&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deleted &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>«&#xa0;%1&#xa0;» supprimé. Ctrl+Z le rétablit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ends the undo history: the changes made so far can no longer be undone.

Continue?</source>
        <translation>%1&#xa0;: cette opération met fin à l&apos;historique d&apos;annulation&#xa0;; les modifications faites jusqu&apos;ici ne pourront plus être annulées.

Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportFrm</name>
    <message>
        <location filename="../transfer/ImportFrm.cpp" line="+37"/>
        <source>(keep in the Note)</source>
        <translation>(conserver dans la note)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(ignore)</source>
        <translation>(ignorer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cover image file)</source>
        <translation>(fichier image de couverture)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import Comics</source>
        <translation>Importer des comics</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics from %1</source>
        <translation>Comics de %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Separator</source>
        <translation>&amp;Séparateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;haracters</source>
        <translation>Jeu de &amp;caractères</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Sheet:</source>
        <translation>&amp;Feuille&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;First row holds the column names</source>
        <translation>La &amp;première ligne contient les noms de colonnes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Where each column of the file goes</source>
        <translation>&amp;Où va chaque colonne du fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each column of the file goes</source>
        <translation>Où va chaque colonne du fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column of the file</source>
        <translation>Colonne du fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First value</source>
        <translation>Première valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;The first %1 rows as they will be stored (a marked cell has a note)</source>
        <translation>Les %1 premières &amp;lignes telles qu&apos;elles seront enregistrées (une cellule marquée porte une note)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first rows as they will be stored</source>
        <translation>Les premières lignes telles qu&apos;elles seront enregistrées</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A comic whose title and issue are &amp;already there</source>
        <translation>Un comic dont le titre et le numéro existent &amp;déjà</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is skipped</source>
        <translation>est ignoré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is added again</source>
        <translation>est ajouté à nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>updates the one there</source>
        <translation>met à jour celui existant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rows read</source>
        <translation>Lignes lues</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+230"/>
        <source>%v of %m rows</source>
        <translation>%v lignes sur %m</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Where %1 goes</source>
        <translation>Destination de %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Choose the column of the file that holds the title.</source>
        <translation>Choisissez la colonne du fichier qui contient le titre.</translation>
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
        <translation>Les comics n&apos;ont pas pu être importés dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2

La collection est restée telle quelle.</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportSummaryFrm</name>
    <message>
        <location filename="../transfer/ImportSummaryFrm.cpp" line="+19"/>
        <source>Import Comics</source>
        <translation>Importer des comics</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Rows and cells that needed a note</source>
        <translation>&amp;Lignes et cellules ayant reçu une note</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rows and cells that needed a note</source>
        <translation>Lignes et cellules ayant reçu une note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Save Notes as CSV...</source>
        <translation>&amp;Enregistrer les notes en CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save the Import&apos;s Notes</source>
        <translation>Enregistrer les notes de l&apos;import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import notes.csv</source>
        <translation>Notes d&apos;import.csv</translation>
    </message>
</context>
<context>
    <name>pulpora::LookUpFrm</name>
    <message>
        <location filename="../lookup/LookUpFrm.cpp" line="+20"/>
        <source>Look Up in the Grand Comics Database</source>
        <translation>Consulter la Grand Comics Database</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title and &amp;issue, barcode or ISBN</source>
        <translation>Titre et &amp;numéro, code-barres ou ISBN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title and issue, barcode or ISBN</source>
        <translation>Titre et numéro, code-barres ou ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues found</source>
        <translation>Numéros trouvés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Date de couverture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>F&amp;ill</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The look-up failed: %1</source>
        <translation>La recherche a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>v%1 #%2</source>
        <translation>vol. %1 n° %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No issue of the GCD matches &quot;%1&quot;.</source>
        <translation>Aucun numéro de la GCD ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issues found.</source>
        <translation>
            <numerusform>%n numéro trouvé.</numerusform>
            <numerusform>%n numéros trouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::MainFrm</name>
    <message>
        <location filename="../main_window/MainFrm.cpp" line="+124"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Find Comic...</source>
        <translation>Recherche rapide...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search By</source>
        <translation>Chercher par</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search For</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find It!</source>
        <translation>Chercher&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Sort</source>
        <translation>Tri rapide</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nouvelle collection...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Collection...</source>
        <translation>&amp;Ouvrir une collection...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Recen&amp;t</source>
        <translation>Collections ré&amp;centes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Comics...</source>
        <translation>&amp;Importer des comics...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Comics...</source>
        <translation>&amp;Exporter des comics...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mpact Database</source>
        <translation>Co&amp;mpacter la base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair Database</source>
        <translation>&amp;Réparer la base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Up Collection...</source>
        <translation>&amp;Sauvegarder la collection...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comic &amp;Database</source>
        <translation>Base de &amp;données comics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use GCD Data File...</source>
        <translation>&amp;Utiliser un fichier GCD...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Setup...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Report...</source>
        <translation>Im&amp;primer le rapport...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;Checklist...</source>
        <translation>Imprimer la check-&amp;list...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Modifier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <comment>menu</comment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Record</source>
        <translation>F&amp;iche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <comment>the comic shown</comment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel Edit</source>
        <translation>&amp;Annuler l&apos;édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;t Cover...</source>
        <translation>Définir la &amp;couverture...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Cover</source>
        <translation>C&amp;oller la couverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move Cover</source>
        <translation>Re&amp;tirer la couverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show C&amp;over</source>
        <translation>Affic&amp;her la couverture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan &amp;Barcodes...</source>
        <translation>Scanner les codes-&amp;barres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Barcode from &amp;Image...</source>
        <translation>Lire un code-barres sur une &amp;image...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Advanced Search...</source>
        <translation>Recherche a&amp;vancée...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loo&amp;k Up...</source>
        <translation>Consulter la &amp;GCD...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ries...</source>
        <translation>Sé&amp;rie...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Collection &amp;List</source>
        <translation>&amp;Liste de la collection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Statistics</source>
        <translation>Statisti&amp;ques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Want List...</source>
        <translation>Liste de so&amp;uhaits...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Tri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+42"/>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Num Lock</source>
        <translation>Verr. Num</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>CAPS</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Caps Lock on</source>
        <translation>Verr. Maj activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock off</source>
        <translation>Verr. Maj désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock on</source>
        <translation>Verr. Num activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Num Lock off</source>
        <translation>Verr. Num désactivé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — Pulpora</source>
        <translation>%1 — Pulpora</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Click the Save button when done.</source>
        <translation>Cliquez sur Enregistrer une fois terminé.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+201"/>
        <source>Program Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Comics.mdb</source>
        <translation>Mes comics.mdb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Collections (*.mdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; already exists, and a new collection does not replace it. Choose another name, or open it with File &gt; Open Collection.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà, et une nouvelle collection ne le remplace pas. Choisissez un autre nom, ou ouvrez-le avec Fichier &gt; Ouvrir une collection.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection &quot;%1&quot; could not be made.

(%2)</source>
        <translation>La collection «&#xa0;%1&#xa0;» n&apos;a pas pu être créée.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Collection</source>
        <translation>Ouvrir une collection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collections (*.mdb *.accdb);;All files (*)</source>
        <translation>Collections (*.mdb *.accdb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none yet)</source>
        <translation>(aucune pour l&apos;instant)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opening another collection</source>
        <translation>Ouverture d&apos;une autre collection</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The collection &quot;%1&quot; could not be opened.</source>
        <translation>La collection «&#xa0;%1&#xa0;» n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The collection could not be sorted.</source>
        <translation>La collection n&apos;a pas pu être triée.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The search for &quot;%1&quot; could not be made.</source>
        <translation>La recherche de «&#xa0;%1&#xa0;» n&apos;a pas pu être effectuée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic&apos;s %1 is at or after &quot;%2&quot;.</source>
        <translation>Aucun comic à partir de «&#xa0;%2&#xa0;» pour le champ %1.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file &quot;%1&quot; is missing. It belongs in the directory that holds Pulpora.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable. Il doit se trouver dans le dossier qui contient Pulpora.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Comic Character Aliases</source>
        <translation>Alias des personnages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be read from the collection file &quot;%1&quot;.</source>
        <translation>Les alias n&apos;ont pas pu être lus dans le fichier de collection «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>pulpora::OverviewCommands</name>
    <message>
        <location filename="../main_window/OverviewCommands.cpp" line="+21"/>
        <source>The collection list could not be opened.</source>
        <translation>La liste de la collection n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>pulpora::RecordEditor</name>
    <message>
        <location filename="../main_window/RecordEditor.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New comic</source>
        <translation>Nouveau comic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Date</source>
        <translation>Parution</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Nb ex.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Encré par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Dessiné par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Series Title</source>
        <translation>Série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of</source>
        <translation>sur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Of Part</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover Price</source>
        <translation>Prix de couv.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near Mint Value</source>
        <translation>Valeur NM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This Copy</source>
        <translation>Cet exemplaire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Numéro imprimé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Gradé par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchase Date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed By</source>
        <translation>Signé par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Rangement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Numéro GCD</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>The comic cannot be edited now.</source>
        <translation>Le comic ne peut pas être modifié pour le moment.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic was not saved. It is still being edited: click Save to try again.</source>
        <translation>Le comic n&apos;a pas été enregistré. Il est toujours en cours de modification&#xa0;: cliquez sur Enregistrer pour réessayer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The comic was saved, but it cannot be shown in its place now.</source>
        <translation>Le comic a été enregistré, mais il ne peut pas être affiché à sa place pour le moment.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved &quot;%1&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» enregistré.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The comic was not saved: the %1 box holds a value it cannot take.

%2

Correct it and click Save again.</source>
        <translation>Le comic n&apos;a pas été enregistré&#xa0;: le champ %1 contient une valeur qu&apos;il ne peut pas accepter.

%2

Corrigez-la et cliquez à nouveau sur Enregistrer.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The %1 box</source>
        <translation>Le champ %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Discard the new comic?</source>
        <translation>Abandonner le nouveau comic&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes to &quot;%1&quot;?</source>
        <translation>Abandonner les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic was discarded.</source>
        <translation>Le nouveau comic a été abandonné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; were discarded.</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» ont été abandonnées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The comic was not deleted.</source>
        <translation>Le comic n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic has not been saved. Save it before closing?</source>
        <translation>Le nouveau comic n&apos;a pas été enregistré. L&apos;enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» n&apos;ont pas été enregistrées. Les enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: &quot;%2&quot; (yours), &quot;%3&quot; (%4)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» (le vôtre), «&#xa0;%3&#xa0;» (%4)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These boxes already hold what you typed:

%1

Put %2&apos;s values in them?</source>
        <translation>Ces champs contiennent déjà ce que vous avez saisi&#xa0;:

%1

Y mettre les valeurs de %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take %1&apos;s</source>
        <translation>&amp;Prendre celles de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder les miennes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cover is set when you click Save.</source>
        <translation>La couverture sera définie quand vous cliquerez sur Enregistrer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover is taken off when you click Save.</source>
        <translation>La couverture sera retirée quand vous cliquerez sur Enregistrer.</translation>
    </message>
</context>
<context>
    <name>pulpora::RepairFrm</name>
    <message>
        <location filename="../upkeep/RepairFrm.cpp" line="+11"/>
        <source>Repair Database</source>
        <translation>Réparer la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Repair the Database.</source>
        <translation>Cliquez sur OK quand vous êtes prêt à réparer la base de données.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing Comics Database</source>
        <translation>Réparation de la base de comics</translation>
    </message>
</context>
<context>
    <name>pulpora::ResultsFrm</name>
    <message>
        <location filename="../search/ResultsFrm.cpp" line="+33"/>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No comic&apos;s %1 matches &quot;%2&quot;.</source>
        <translation>Aucun comic ne correspond à «&#xa0;%2&#xa0;» pour le champ %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln comics whose %1 matches &quot;%2&quot;</source>
        <translation>
            <numerusform>%Ln comic correspond à «&#xa0;%2&#xa0;» pour le champ %1</numerusform>
            <numerusform>%Ln comics correspondent à «&#xa0;%2&#xa0;» pour le champ %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ScanCommands</name>
    <message>
        <location filename="../main_window/ScanCommands.cpp" line="+39"/>
        <location line="+14"/>
        <source>Read Barcode from Image</source>
        <translation>Lire un code-barres sur une image</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a picture Pulpora can read. No barcode was read.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image que Pulpora sait lire. Aucun code-barres n&apos;a été lu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic barcode (UPC-A or EAN-13) was found in &quot;%1&quot;.</source>
        <translation>Aucun code-barres de comic (UPC-A ou EAN-13) n&apos;a été trouvé dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The barcode %1 was read from &quot;%2&quot;: it is saved with the comic when you click Save.</source>
        <translation>Le code-barres %1 a été lu dans «&#xa0;%2&#xa0;»&#xa0;: il sera enregistré avec le comic quand vous cliquerez sur Enregistrer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Barcode on the Cover</source>
        <translation>Code-barres sur la couverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover shows the barcode %1. Fill the empty Barcode box with it?</source>
        <translation>La couverture montre le code-barres %1. Remplir avec lui le champ Code-barres vide&#xa0;?</translation>
    </message>
</context>
<context>
    <name>pulpora::ScanFrm</name>
    <message>
        <location filename="../scan/ScanFrm.cpp" line="+22"/>
        <source>Scan Barcodes</source>
        <translation>Scanner des codes-barres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each comic is filled from the Grand Comics Database where it knows the barcode. %1</source>
        <translation>Chaque comic est rempli à partir de la Grand Comics Database quand elle connaît le code-barres. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No comic database is in use: each comic gets its barcode and what the add-on says (issue, variant, printing).</source>
        <translation>Aucune base de données comics n&apos;est utilisée&#xa0;: chaque comic reçoit son code-barres et ce qu&apos;indique le code complémentaire (numéro, variante, impression).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Scan:</source>
        <translation>&amp;Scanner&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan a barcode, or type it and press Enter</source>
        <translation>Scannez un code-barres, ou saisissez-le et appuyez sur Entrée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scans</source>
        <translation>Codes lus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comic</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Ca&amp;mera</source>
        <translation>Utiliser la ca&amp;méra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic of &quot;%1&quot; was not added: %2</source>
        <translation>Le comic de «&#xa0;%1&#xa0;» n&apos;a pas été ajouté&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no add-on: type the issue</source>
        <translation>pas de code complémentaire&#xa0;: saisissez le numéro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was added for &quot;%1&quot;.</source>
        <translation>Rien n&apos;a été ajouté pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n comics added in this run.</source>
        <translation>
            <numerusform>%n comic ajouté lors de cette session.</numerusform>
            <numerusform>%n comics ajoutés lors de cette session.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No camera is connected to this computer: scan with a hand scanner, or type the barcode.</source>
        <translation>Aucune caméra n&apos;est connectée à cet ordinateur&#xa0;: scannez avec une douchette, ou saisissez le code-barres.</translation>
    </message>
</context>
<context>
    <name>pulpora::SearchFrm</name>
    <message>
        <location filename="../search/SearchFrm.cpp" line="+32"/>
        <source>Advanced Search</source>
        <translation>Recherche avancée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search &amp;By</source>
        <translation>Rechercher &amp;par</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search By</source>
        <translation>Rechercher par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All &amp;Occurrences Of</source>
        <translation>Trouver toutes les &amp;occurrences de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All Occurrences Of</source>
        <translation>Trouver toutes les occurrences de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Wildcards Are Ok)</source>
        <translation>(jokers acceptés)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find It!</source>
        <translation>&amp;Rechercher&#xa0;!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Choose the field to search in: %1.</source>
        <translation>Choisissez le champ où chercher&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a field the search can look in. Choose one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un champ dans lequel la recherche peut chercher. Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search could not be run on the collection file &quot;%1&quot;.</source>
        <translation>La recherche n&apos;a pas pu être lancée sur le fichier de collection «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>pulpora::SeriesFrm</name>
    <message>
        <location filename="../lookup/SeriesFrm.cpp" line="+21"/>
        <source>Series: %1</source>
        <translation>Série&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues of %1</source>
        <translation>Numéros de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Date de couverture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owned</source>
        <translation>Possédé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Grade</source>
        <translation>Meilleur état</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</source>
        <translation>
            <numerusform>Possédés&#xa0;: %1 sur %n numéro&#xa0;; manquants&#xa0;: %2. Les variantes sont listées sous leur numéro et ne sont pas comptées.</numerusform>
            <numerusform>Possédés&#xa0;: %1 sur %n numéros&#xa0;; manquants&#xa0;: %2. Les variantes sont listées sous leur numéro et ne sont pas comptées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add to Want List</source>
        <translation>&amp;Ajouter à la liste de souhaits</translation>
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
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Paid and current value</source>
        <translation>Payé et valeur actuelle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Collection Statistics</source>
        <translation>Statistiques de la collection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By &amp;Publisher</source>
        <translation>Par é&amp;diteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Condition</source>
        <translation>Par ét&amp;at</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Decade</source>
        <translation>Par déce&amp;nnie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid and &amp;Value</source>
        <translation>Payé et &amp;valeur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Enregistrer le graphique...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Counting the collection...</source>
        <translation>Comptage de la collection...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The statistics could not be read from the collection file &quot;%1&quot;.

(%2)</source>
        <translation>Les statistiques n&apos;ont pas pu être lues dans le fichier de collection «&#xa0;%1&#xa0;».

(%2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Comics and current value by publisher</source>
        <translation>Comics et valeur actuelle par éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by condition grade</source>
        <translation>Comics et valeur actuelle par état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by decade of issue</source>
        <translation>Comics et valeur actuelle par décennie de parution</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paid and current value by publisher</source>
        <translation>Payé et valeur actuelle par éditeur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The chart could not be saved as &quot;%1&quot;.

(%2)</source>
        <translation>Le graphique n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics by publisher</source>
        <translation>Comics par éditeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comics by condition</source>
        <translation>Comics par état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics by decade</source>
        <translation>Comics par décennie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paid and value by publisher</source>
        <translation>Payé et valeur par éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Issues</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover prices</source>
        <translation>Prix de couverture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Near-mint value</source>
        <translation>Valeur NM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wanted</source>
        <translation>Recherchés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Most to pay for them</source>
        <translation>Montant maximal à payer</translation>
    </message>
</context>
<context>
    <name>pulpora::TransferCommands</name>
    <message>
        <location filename="../main_window/TransferCommands.cpp" line="+19"/>
        <source>Save the comic being edited, or cancel it, before importing.</source>
        <translation>Enregistrez ou annulez le comic en cours de modification avant d&apos;importer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Comics</source>
        <translation>Importer des comics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is still the sample collection. Imported comics would sit among the sample&apos;s, and any with the title and issue of a sample comic would be skipped as already in the collection.

Import into a new, empty collection instead?</source>
        <translation>Ceci est encore la collection d&apos;exemple. Les comics importés se mêleraient à ceux de l&apos;exemple, et ceux qui ont le titre et le numéro d&apos;un comic de l&apos;exemple seraient ignorés comme déjà présents dans la collection.

Importer plutôt dans une nouvelle collection vide&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Empty Collection...</source>
        <translation>&amp;Nouvelle collection vide...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import into the Sample</source>
        <translation>&amp;Importer dans l&apos;exemple</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepCommands</name>
    <message>
        <location filename="../main_window/UpkeepCommands.cpp" line="+23"/>
        <source>Compacting the collection</source>
        <translation>Compactage de la collection</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repairing the collection</source>
        <translation>Réparation de la collection</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>, as a line such as &quot;Issue: FC 259&quot; that an earlier import wrote.

Move it into the Issue as Printed box, with the issue number it reads as? Edit &gt; Undo takes the move back.</source>
        <translation>, sous la forme d&apos;une ligne telle que «&#xa0;Issue: FC 259&#xa0;» écrite par un import antérieur.

Déplacer ce numéro dans le champ Numéro imprimé, avec le numéro qu&apos;il représente&#xa0;? Modifier &gt; Annuler permet d&apos;annuler le déplacement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Move to Issue as Printed</source>
        <translation>&amp;Déplacer vers Numéro imprimé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Leave in the Notes</source>
        <translation>&amp;Laisser dans les notes</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>%Ln comics of this collection keep their issue as printed in their Notes</source>
        <translation>
            <numerusform>%Ln comic de cette collection conserve son numéro imprimé dans ses notes</numerusform>
            <numerusform>%Ln comics de cette collection conservent leur numéro imprimé dans leurs notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Moved the issues of %Ln comics from their Notes.</source>
        <translation>
            <numerusform>Numéro de %Ln comic déplacé depuis ses notes.</numerusform>
            <numerusform>Numéros de %Ln comics déplacés depuis leurs notes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not moved from the Notes; the comics are as they were.</source>
        <translation>Les numéros n&apos;ont pas été déplacés depuis les notes&#xa0;; les comics sont restés tels quels.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The collection file &quot;%1&quot; is damaged: a check of its pages found a fault that opening it did not meet. Comics on the damaged pages may not show, and saving near them may fail.

(%2)</source>
        <translation>Le fichier de collection «&#xa0;%1&#xa0;» est endommagé&#xa0;: une vérification de ses pages a trouvé un défaut que son ouverture n&apos;avait pas détecté. Les comics situés sur les pages endommagées peuvent ne pas s&apos;afficher, et l&apos;enregistrement à leur proximité peut échouer.

(%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Repair it with File &gt; Repair Database.</source>
        <translation>

Réparez-le avec Fichier &gt; Réparer la base.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Repair it now? Every comic that can still be read is kept.</source>
        <translation>

Le réparer maintenant&#xa0;? Tous les comics encore lisibles sont conservés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair</source>
        <translation>&amp;Réparer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Not Now</source>
        <translation>&amp;Plus tard</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListCommands</name>
    <message>
        <location filename="../main_window/WantListCommands.cpp" line="+37"/>
        <location line="+46"/>
        <source>Want List</source>
        <translation>Liste de souhaits</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The want list could not be read from the collection file &quot;%1&quot;.</source>
        <translation>La liste de souhaits n&apos;a pas pu être lue dans le fichier de collection «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The comic added is on your want list: %1.

Mark the entry found?</source>
        <translation>Le comic ajouté figure sur votre liste de souhaits&#xa0;: %1.

Marquer l&apos;entrée comme trouvée&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The comics added fill %n entries of your want list:

%1

Mark them found?</source>
        <translation>
            <numerusform>Les comics ajoutés correspondent à %n entrée de votre liste de souhaits&#xa0;:

%1

La marquer comme trouvée&#xa0;?</numerusform>
            <numerusform>Les comics ajoutés correspondent à %n entrées de votre liste de souhaits&#xa0;:

%1

Les marquer comme trouvées&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Marked found on the want list: %n entries.</source>
        <translation>
            <numerusform>Marquée comme trouvée sur la liste de souhaits&#xa0;: %n entrée.</numerusform>
            <numerusform>Marquées comme trouvées sur la liste de souhaits&#xa0;: %n entrées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The want list of the collection &quot;%1&quot; could not be marked: %2

The list is as it was.</source>
        <translation>La liste de souhaits de la collection «&#xa0;%1&#xa0;» n&apos;a pas pu être mise à jour&#xa0;: %2

La liste est restée telle quelle.</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <location line="+159"/>
        <location line="+32"/>
        <source>Want List</source>
        <translation>Liste de souhaits</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>So&amp;rt By:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Title:</source>
        <translation>Titr&amp;e&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show &amp;Missing Issues</source>
        <translation>Afficher les &amp;manques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing iss&amp;ues:</source>
        <translation>N&amp;uméros manquants&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add All to Want List</source>
        <translation>Tout &amp;ajouter à la liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark &amp;Found</source>
        <translation>Marquer tr&amp;ouvé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>No issue is missing from &quot;%1&quot; between the first and the last in the collection.</source>
        <translation>Aucun numéro ne manque dans «&#xa0;%1&#xa0;» entre le premier et le dernier de la collection.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The missing issues could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>Les numéros manquants n&apos;ont pas pu être lus dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The missing issues could not be added to the want list of &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>Les numéros manquants n&apos;ont pas pu être ajoutés à la liste de souhaits de «&#xa0;%1&#xa0;»&#xa0;: %2

La liste est restée telle quelle.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The entry could not be marked found in the collection &quot;%1&quot;: %2</source>
        <translation>L&apos;entrée n&apos;a pas pu être marquée comme trouvée dans la collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
</TS>
