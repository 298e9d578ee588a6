<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Backup</name>
    <message>
        <location filename="../data/upkeep/Backup.cpp" line="+85"/>
        <source>The collection file %1 could not be read, so no backup was written.</source>
        <translation>No se pudo leer el archivo de colección %1, así que no se escribió ninguna copia de seguridad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough room on the disk for the backup %1.</source>
        <translation>No hay espacio suficiente en el disco para la copia de seguridad %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup %1 cannot be written there: the folder is read-only or does not exist. Choose another place.</source>
        <translation>La copia de seguridad %1 no se puede escribir ahí: la carpeta es de solo lectura o no existe. Elija otro lugar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Otro programa tiene bloqueado el archivo de colección %1. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup %1 could not be written.</source>
        <translation>No se pudo escribir la copia de seguridad %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>The backup %1 did not hold what the collection %2 holds, so it was not kept. Try again.

(%3)</source>
        <translation>La copia de seguridad %1 no contenía lo mismo que la colección %2, así que no se conservó. Inténtelo de nuevo.

(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be written to the disk.

(%2)</source>
        <translation>No se pudo escribir en el disco la copia de seguridad %1.

(%2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup could not be given the name %1.

(%2)</source>
        <translation>No se pudo dar el nombre %1 a la copia de seguridad.

(%2)</translation>
    </message>
</context>
<context>
    <name>Barcode</name>
    <message>
        <location filename="../data/collection/Barcode.cpp" line="+125"/>
        <source>The Barcode &quot;%1&quot; is not a UPC-A (12 digits) or EAN-13 (13 digits), with or without its 2- or 5-digit add-on.</source>
        <translation>El código de barras &quot;%1&quot; no es un UPC-A (12 dígitos) ni un EAN-13 (13 dígitos), con o sin su extensión de 2 o 5 dígitos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Barcode &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>El código de barras &quot;%1&quot; tiene un dígito de control incorrecto: uno de sus dígitos está mal escrito.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cover month: %1</source>
        <translation>Mes de portada: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue %1, cover %2, printing %3</source>
        <translation>Número %1, portada %2, impresión %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The ISBN &quot;%1&quot; is not an ISBN-10 (10 digits, the last perhaps X) or an ISBN-13 (13 digits from 978 or 979).</source>
        <translation>El ISBN &quot;%1&quot; no es un ISBN-10 (10 dígitos, el último quizá X) ni un ISBN-13 (13 dígitos que empiezan por 978 o 979).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ISBN &quot;%1&quot; has a wrong check digit: one of its digits is mistyped.</source>
        <translation>El ISBN &quot;%1&quot; tiene un dígito de control incorrecto: uno de sus dígitos está mal escrito.</translation>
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
        <translation>Tengo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
</context>
<context>
    <name>CollectionCheck</name>
    <message>
        <location filename="../data/collection/CollectionCheck.cpp" line="+38"/>
        <source>If it holds comics, they can be brought into a collection with File &gt; Import Comics...</source>
        <translation>Si contiene cómics, puede traerlos a una colección con Archivo &gt; Importar cómics...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The file &quot;%1&quot; is empty: it is not a database and holds no comics.</source>
        <translation>El archivo &quot;%1&quot; está vacío: no es una base de datos y no contiene cómics.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is a spreadsheet or another office document, not a database. Comics saved from it as comma-separated values (CSV) can be brought into a collection with File &gt; Import Comics...</source>
        <translation>El archivo &quot;%1&quot; es una hoja de cálculo u otro documento ofimático, no una base de datos. Si guarda sus cómics como valores separados por comas (CSV), puede traerlos a una colección con Archivo &gt; Importar cómics...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file &quot;%1&quot; is not a database: it is neither an SQLite nor an Access database.</source>
        <translation>El archivo &quot;%1&quot; no es una base de datos: no es una base de datos SQLite ni de Access.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is not a database but a text file of comma-separated values (CSV).</source>
        <translation>El archivo &quot;%1&quot; no es una base de datos, sino un archivo de texto de valores separados por comas (CSV).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file &quot;%1&quot; is a text file, not a database.</source>
        <translation>El archivo &quot;%1&quot; es un archivo de texto, no una base de datos.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The collection &quot;%1&quot; could not be opened: it is a folder, not a file.</source>
        <translation>No se pudo abrir la colección &quot;%1&quot;: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file &quot;%1&quot; is an Access database, but not a comic collection: it has no COMICS table.</source>
        <translation>El archivo &quot;%1&quot; es una base de datos de Access, pero no una colección de cómics: no tiene la tabla COMICS.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; is an SQLite database, but not a comic collection: it has no COMICS table.</source>
        <translation>El archivo &quot;%1&quot; es una base de datos SQLite, pero no una colección de cómics: no tiene la tabla COMICS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It holds no tables at all.</source>
        <translation>No contiene ninguna tabla.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its tables are %1.</source>
        <translation>Sus tablas son %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the column %2.</source>
        <translation>El archivo &quot;%1&quot; no es una colección de cómics que Pulpora pueda abrir: a su tabla COMICS le falta la columna %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a comic collection Pulpora can open: its COMICS table lacks the columns %2.</source>
        <translation>El archivo &quot;%1&quot; no es una colección de cómics que Pulpora pueda abrir: a su tabla COMICS le faltan las columnas %2.</translation>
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
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters</source>
        <translation>Personajes</translation>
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
        <translation>Ejemplares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Título de serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Precio de portada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Near Mint</source>
        <translation>Near Mint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inked By</source>
        <translation>Entintador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Dibujante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Guionista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checker</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Label</source>
        <translation>Número impreso</translation>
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
        <translation>Impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Certificadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seller</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed</source>
        <translation>Firmado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Número GCD</translation>
    </message>
    <message>
        <location filename="../data/collection/WantList.h" line="-3"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issues</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wanted Grade</source>
        <translation>Grado deseado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top Price</source>
        <translation>Precio máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Added</source>
        <translation>Fecha de alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Conseguido</translation>
    </message>
</context>
<context>
    <name>ComicImport</name>
    <message>
        <location filename="../data/transfer/ComicImport.cpp" line="+129"/>
        <source>not an amount of money</source>
        <translation>no es un importe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+111"/>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>the file %1 ends inside a character: its last byte was replaced with �</source>
        <translation>el archivo %1 termina a mitad de un carácter: su último byte se sustituyó por �</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file %1 ends inside a character: its last %2 bytes were replaced with �</source>
        <translation>el archivo %1 termina a mitad de un carácter: sus últimos %2 bytes se sustituyeron por �</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a byte that is not UTF-8 was replaced with �</source>
        <translation>un byte que no es UTF-8 se sustituyó por �</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes that are not UTF-8 were replaced with �</source>
        <translation>%1 bytes que no son UTF-8 se sustituyeron por �</translation>
    </message>
    <message>
        <location line="+133"/>
        <location line="+28"/>
        <source>%1: kept in the Note</source>
        <translation>%1: se guarda en Note</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>%1 is already set by another column</source>
        <translation>%1 ya lo asigna otra columna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a number: kept as the Issue Label, with no Issue</source>
        <translation>no es un número: se guarda como Issue Label, sin Issue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain number: kept as the Issue Label, with Issue %1</source>
        <translation>no es un número simple: se guarda como Issue Label, con Issue %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>not an ID: the comic gets a new one</source>
        <translation>no es un ID: el cómic recibe uno nuevo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>not a date</source>
        <translation>no es una fecha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a month alone: stored as its first day, %1</source>
        <translation>solo un mes: se guarda como su primer día, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a year alone: stored as 1 January, %1</source>
        <translation>solo un año: se guarda como 1 de enero, %1</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 #%2</source>
        <translation>%1 #%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No column of %1 is matched to the title (Comic).</source>
        <translation>Ninguna columna de %1 está asignada al título (Comic).</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>covers are not read by this import</source>
        <translation>esta importación no lee portadas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no cover was set: %1</source>
        <translation>no se puso ninguna portada: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no title</source>
        <translation>sin título</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>skipped: the collection already holds this title and issue (ID %1)</source>
        <translation>omitido: la colección ya tiene este título y número (ID %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>updated: the collection&apos;s comic of this title and issue (ID %1)</source>
        <translation>actualizado: el cómic de la colección con este título y número (ID %1)</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+7"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The import was cancelled: the collection is as it was.</source>
        <translation>Se canceló la importación: la colección está como estaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows read: %1</source>
        <translation>Filas leídas: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added: %1</source>
        <translation>Añadidos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated: %1</source>
        <translation>Actualizados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skipped, already in the collection: %1</source>
        <translation>Omitidos, ya en la colección: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issues that are not plain numbers, kept as the Issue Label: %1</source>
        <translation>Números que no son simples, guardados como Issue Label: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dates of a month or a year alone, stored as its first day: %1</source>
        <translation>Fechas de solo un mes o un año, guardadas como su primer día: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Covers set: %1</source>
        <translation>Portadas puestas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes on rows and cells: %1</source>
        <translation>Notas en filas y celdas: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+39"/>
        <source>the collection %1 is locked by another program.</source>
        <translation>otro programa tiene bloqueada la colección %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 cannot be written.</source>
        <translation>no se puede escribir la colección %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full; the collection %1 is as it was.</source>
        <translation>el disco está lleno; la colección %1 está como estaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable collection; open it in Pulpora to repair it.</source>
        <translation>%1 no es una colección legible; ábrala en Pulpora para repararla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 could not be used (%2).</source>
        <translation>no se pudo usar la colección %1 (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection %1 is in the older format; open it in Pulpora once to convert it.</source>
        <translation>la colección %1 tiene el formato antiguo; ábrala una vez en Pulpora para convertirla.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--map &quot;%1&quot;: the file %2 has no column headed &quot;%3&quot;.</source>
        <translation>--map &quot;%1&quot;: el archivo %2 no tiene ninguna columna con la cabecera &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file %1 does not exist.</source>
        <translation>el archivo %1 no existe.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>there is no collection at %1.</source>
        <translation>no hay ninguna colección en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1: %2 of %n rows<byte value="xd"/></source>
        <translation type="vanished">
            <numerusform>Leyendo %1: %2 de %n fila<byte value="xd"/></numerusform>
            <numerusform>Leyendo %1: %2 de %n filas<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Exported %n comics to %1.</source>
        <translation>
            <numerusform>Se exportó %n cómic a %1.</numerusform>
            <numerusform>Se exportaron %n cómics a %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no Grand Comics Database file is chosen; give one with --gcd FILE.</source>
        <translation>no se ha elegido ningún archivo de la Grand Comics Database; indique uno con --gcd ARCHIVO.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the Grand Comics Database file %1 could not be read (%2).</source>
        <translation>no se pudo leer el archivo de la Grand Comics Database %1 (%2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lists these options.</source>
        <translation>Muestra estas opciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <source>FILE.csv</source>
        <translation>ARCHIVO.csv</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Sends the --import file&apos;s column of that header to a column of the collection, named as in the file the program exports or as its box is captioned (&quot;Cost Basis=Purchase Price&quot;). Give it once for each column.</source>
        <translation>Envía la columna con esa cabecera del archivo de --import a una columna de la colección, nombrada como en el archivo que exporta el programa o como se rotula su campo (&quot;Cost Basis=Purchase Price&quot;). Indíquela una vez por cada columna.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HEADER=COLUMN</source>
        <translation>CABECERA=COLUMNA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the --import does with a comic of the title and issue of one already in the collection: skip it (the default), add it as another copy, or update the comic there with the row&apos;s cells that are not empty.</source>
        <translation>Qué hace --import con un cómic cuyo título y número ya están en la colección: omitirlo (por defecto), añadirlo como otro ejemplar o actualizar el cómic existente con las celdas de la fila que no están vacías.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip|add|update</source>
        <translation>skip|add|update</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How the characters of the --import file are written, utf-8 or windows-1252, in place of the one the file is found to use.</source>
        <translation>Cómo están codificados los caracteres del archivo de --import, utf-8 o windows-1252, en lugar de la codificación detectada.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Reading %1: %2%<byte value="xd"/></source>
        <translation>Leyendo %1: %2 %</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Adds the comics of a CSV file or of a workbook&apos;s sheet (.xlsx or .ods) to the collection, its columns matched by their names; comics already there are skipped unless --duplicates says otherwise. No window opens.</source>
        <translation>Añade a la colección los cómics de un archivo CSV o de una hoja de un libro de cálculo (.xlsx u .ods), asignando sus columnas por sus nombres; los cómics que ya están en ella se omiten, salvo que --duplicates indique otra cosa. No se abre ninguna ventana.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The sheet of the --import workbook whose rows are read, in place of its first.</source>
        <translation>La hoja del libro de cálculo de --import cuyas filas se leen, en lugar de la primera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every comic of the collection, in title order, to a CSV file, or to an Excel workbook when the name ends in .xlsx. No window opens.</source>
        <translation>Escribe todos los cómics de la colección, por orden de título, en un archivo CSV, o en un libro de Excel si el nombre termina en .xlsx. No se abre ninguna ventana.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the Grand Comics Database&apos;s issues that a title and issue, a barcode or an ISBN names, best first, one a line: the GCD issue ID, series, years, publisher, issue, variant, date and price, separated by tabs. Exits with 0 when it found some, 1 when none. No window opens.</source>
        <translation>Muestra los números de la Grand Comics Database que corresponden a un título y número, un código de barras o un ISBN, los mejores primero, uno por línea: el ID de número del GCD, serie, años, editorial, número, variante, fecha y precio, separados por tabuladores. Termina con 0 si encontró alguno y con 1 si no. No se abre ninguna ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Grand Comics Database file (or its .zip) for --lookup, in place of the one chosen in the window.</source>
        <translation>El archivo de la Grand Comics Database (o su .zip) para --lookup, en lugar del elegido en la ventana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection to use in place of the one beside the program or in your data folder.</source>
        <translation>La colección que se usará en lugar de la que está junto al programa o en su carpeta de datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PATH</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pulpora catalogues a comic-book collection. With no options it opens its window on the collection beside the program, else on the one in your data folder.</source>
        <translation>Pulpora cataloga una colección de cómics. Sin opciones, abre su ventana con la colección que está junto al programa o, si no, con la de su carpeta de datos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The collection to open, as with --collection.</source>
        <translation>La colección que se abrirá, como con --collection.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--gcd goes with --lookup TEXT (see --help).</source>
        <translation>--gcd va con --lookup TEXTO (consulte --help).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one of --import FILE.csv or --export FILE.csv (see --help).</source>
        <translation>indique --import ARCHIVO.csv o --export ARCHIVO.csv (consulte --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--encoding takes utf-8 or windows-1252, not &quot;%1&quot; (see --help).</source>
        <translation>--encoding admite utf-8 o windows-1252, no &quot;%1&quot; (consulte --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--encoding goes with --import FILE.csv (see --help).</source>
        <translation>--encoding va con --import ARCHIVO.csv (consulte --help).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--map takes HEADER=COLUMN, not &quot;%1&quot; (see --help).</source>
        <translation>--map admite CABECERA=COLUMNA, no &quot;%1&quot; (consulte --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--map &quot;%1&quot;: the collection has no column &quot;%2&quot; (see --help).</source>
        <translation>--map &quot;%1&quot;: la colección no tiene ninguna columna &quot;%2&quot; (consulte --help).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--map goes with --import FILE.csv (see --help).</source>
        <translation>--map va con --import ARCHIVO.csv (consulte --help).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--duplicates takes skip, add or update, not &quot;%1&quot; (see --help).</source>
        <translation>--duplicates admite skip, add o update, no &quot;%1&quot; (consulte --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duplicates goes with --import FILE.csv (see --help).</source>
        <translation>--duplicates va con --import ARCHIVO.csv (consulte --help).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet goes with --import FILE.xlsx (see --help).</source>
        <translation>--sheet va con --import ARCHIVO.xlsx (consulte --help).</translation>
    </message>
</context>
<context>
    <name>CopyNames</name>
    <message>
        <location filename="../data/collection/CopyNames.cpp" line="+28"/>
        <source>printing %1</source>
        <translation>impresión %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st printing</source>
        <translation>%1.ª impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd printing</source>
        <translation>%1.ª impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd printing</source>
        <translation>%1.ª impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th printing</source>
        <translation>%1.ª impresión</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n copies</source>
        <translation>
            <numerusform>%n ejemplar</numerusform>
            <numerusform>%n ejemplares</numerusform>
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
        <translation>%1 ocupa %2 MB; una portada puede ocupar como máximo %3 MB. Elija una imagen más pequeña o guárdela antes con menos calidad.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &quot;%1&quot;</source>
        <translation>El archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 no se puede leer: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a JPEG, PNG or WebP image, so it cannot be a cover.</source>
        <translation>%1 no es una imagen JPEG, PNG ni WebP, así que no puede ser una portada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a %2 image, which this system cannot read: install Qt&apos;s image format plugins (qt6-image-formats-plugins).</source>
        <translation>%1 es una imagen %2, que este sistema no puede leer: instale los complementos de formatos de imagen de Qt (qt6-image-formats-plugins).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 × %3 pixels; a cover may have at most %4 million pixels. Scale it down first.</source>
        <translation>%1 mide %2 × %3 píxeles; una portada puede tener como máximo %4 millones de píxeles. Redúzcala antes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a %2 image that cannot be decoded: it may be damaged or cut short.

(%3)</source>
        <translation>%1 es una imagen %2 que no se puede descodificar: puede estar dañada o incompleta.

(%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a JPEG image that is cut short: its end is missing, so part of the picture would be grey. Copy or save it again from where it came from.</source>
        <translation>%1 es una imagen JPEG incompleta: le falta el final, así que parte de la imagen saldría gris. Vuelva a copiarla o guardarla desde su origen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 holds no picture.</source>
        <translation>%1 no contiene ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../data/transfer/Csv.cpp" line="+139"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the quote that opens the field at %1 is not closed within %2 lines and 1 MB, so that field would take in the rows after it. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la comilla que abre el campo de la %1 no se cierra en %2 líneas ni en 1 MB, así que ese campo absorbería las filas siguientes. Añada la comilla de cierre donde termina el campo o quite la que sobra.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field at %1 holds more than 1 MB, far more than any cell of a comic.</source>
        <translation>el campo de la %1 ocupa más de 1 MB, mucho más que cualquier celda de un cómic.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the quote that opens the field at %1 is closed only %2 lines further on, so that field would take in the rows between. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la comilla que abre el campo de la %1 no se cierra hasta %2 líneas más adelante, así que ese campo absorbería las filas intermedias. Añada la comilla de cierre donde termina el campo o quite la que sobra.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the quote that opens the field at %1 is never closed, so that field would take in the rest of the file. Add the closing quote where the field ends, or remove the stray one.</source>
        <translation>la comilla que abre el campo de la %1 no se cierra nunca, así que ese campo absorbería el resto del archivo. Añada la comilla de cierre donde termina el campo o quite la que sobra.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <location filename="../data/transfer/CsvExport.cpp" line="+301"/>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The covers could not be put in the folder %1 (%2).</source>
        <translation>No se pudieron guardar las portadas en la carpeta %1 (%2).</translation>
    </message>
    <message>
        <location line="-133"/>
        <source> covers</source>
        <translation> - portadas</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The covers cannot be written to the folder %1: a file has that name.</source>
        <translation>Las portadas no se pueden escribir en la carpeta %1: ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 for the covers could not be made (%2).</source>
        <translation>No se pudo crear la carpeta %1 para las portadas (%2).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The cover %1 could not be written (%2).</source>
        <translation>No se pudo escribir la portada %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFailure</name>
    <message>
        <location filename="../main_window/DatabaseFailure.cpp" line="+26"/>
        <source>The collection file &quot;%1&quot; is locked by another program.</source>
        <translation>Otro programa tiene bloqueado el archivo de colección &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk that holds the collection file &quot;%1&quot; is full.</source>
        <translation>El disco que contiene el archivo de colección &quot;%1&quot; está lleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database engine reported a failure on the collection file &quot;%1&quot;.</source>
        <translation>El motor de base de datos notificó un fallo en el archivo de colección &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Dialect</name>
    <message>
        <location filename="../data/engine/Dialect.cpp" line="+72"/>
        <source>The pattern &quot;%1&quot; is not valid: %2</source>
        <translation>El patrón &quot;%1&quot; no es válido: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the &quot;[&quot; at character %1 has no &quot;]&quot; to close its list. To look for a &quot;[&quot; itself, write &quot;[[]&quot;.</source>
        <translation>el &quot;[&quot; del carácter %1 no tiene un &quot;]&quot; que cierre su lista. Para buscar el propio &quot;[&quot;, escriba &quot;[[]&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the range &quot;%1&quot; runs backwards. Write it as &quot;%2&quot;.</source>
        <translation>el intervalo &quot;%1&quot; está al revés. Escríbalo como &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="+71"/>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spreadsheets (*.csv *.txt *.tsv *.xlsx *.ods);;CSV files (*.csv *.txt *.tsv);;Workbooks (*.xlsx *.ods);;All files (*)</source>
        <translation>Hojas de cálculo (*.csv *.txt *.tsv *.xlsx *.ods);;Archivos CSV (*.csv *.txt *.tsv);;Libros de cálculo (*.xlsx *.ods);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../data/collection/Formats.cpp" line="+193"/>
        <source>&quot;%1&quot; is too large an amount: amounts run from -$922,337,203,685,477.5808 to $922,337,203,685,477.5807.</source>
        <translation>&quot;%1&quot; es un importe demasiado grande: los importes van de -$922,337,203,685,477.5808 a $922,337,203,685,477.5807.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; has more digits than an amount keeps: fifteen at most, counted from the first that is not zero.</source>
        <translation>&quot;%1&quot; tiene más cifras de las que admite un importe: quince como máximo, contadas desde la primera que no es cero.</translation>
    </message>
    <message>
        <location line="+327"/>
        <location line="+43"/>
        <source>&quot;%1&quot; is not an amount of money.</source>
        <translation>&quot;%1&quot; no es un importe.</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a date.</source>
        <translation>&quot;%1&quot; no es una fecha.</translation>
    </message>
</context>
<context>
    <name>GcdFile</name>
    <message>
        <location filename="../data/gcd/GcdFile.cpp" line="+63"/>
        <source>There is no file %1.</source>
        <translation>No existe el archivo %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a database, so not a Grand Comics Database file.</source>
        <translation>%1 no es una base de datos, así que no es un archivo de la Grand Comics Database.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a Grand Comics Database file that Pulpora reads: it lacks %2. The file was not changed.</source>
        <translation>%1 no es un archivo de la Grand Comics Database que Pulpora pueda leer: le falta %2. El archivo no se ha modificado.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The archive %1 cannot be read.</source>
        <translation>No se puede leer el archivo comprimido %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The archive %1 holds more than one database file; unpack the one to use and choose it.</source>
        <translation>El archivo comprimido %1 contiene más de un archivo de base de datos; descomprima el que quiera usar y elíjalo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 holds no .db or .sqlite file.</source>
        <translation>El archivo comprimido %1 no contiene ningún archivo .db ni .sqlite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The archive %1 could not be unpacked into %2.</source>
        <translation>No se pudo descomprimir el archivo comprimido %1 en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking %1</source>
        <translation>Descomprimiendo %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive %1 is damaged; nothing was unpacked.</source>
        <translation>El archivo comprimido %1 está dañado; no se descomprimió nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1 could not be written (%2); nothing was unpacked.</source>
        <translation>No se pudo escribir %1 (%2); no se descomprimió nada.</translation>
    </message>
</context>
<context>
    <name>GcdIndex</name>
    <message>
        <location filename="../data/gcd/GcdIndex.cpp" line="+114"/>
        <source>Checking %1</source>
        <translation>Comprobando %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+102"/>
        <source>The look-up index %1 could not be written (%2).</source>
        <translation>No se pudo escribir el índice de consulta %1 (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Indexing %1</source>
        <translation>Indexando %1</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Finishing the look-up index</source>
        <translation>Terminando el índice de consulta</translation>
    </message>
</context>
<context>
    <name>GcdLookup</name>
    <message>
        <location filename="../data/gcd/GcdLookup.cpp" line="+98"/>
        <source>The look-up index %1 cannot be read; choose the Grand Comics Database file again to build it.</source>
        <translation>No se puede leer el índice de consulta %1; vuelva a elegir el archivo de la Grand Comics Database para crearlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Grand Comics Database file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de la Grand Comics Database %1.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The issue %1 is not in the Grand Comics Database file %2.</source>
        <translation>El número %1 no está en el archivo de la Grand Comics Database %2.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Comic data from the Grand Comics Database (comics.org), CC BY-SA 4.0</source>
        <translation>Datos de cómics de la Grand Comics Database (comics.org), CC BY-SA 4.0</translation>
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
        <translation>El archivo &quot;%1&quot; está dañado: %2.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>its list of tables cannot be read</source>
        <translation>no se puede leer su lista de tablas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The column &quot;%1&quot; of the table %2 in &quot;%3&quot; holds neither text, numbers nor dates, so it cannot be converted.</source>
        <translation>La columna &quot;%1&quot; de la tabla %2 de &quot;%3&quot; no contiene texto, números ni fechas, así que no se puede convertir.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the value of &quot;%1&quot; in row %2 of the table %3 cannot be read</source>
        <translation>no se puede leer el valor de &quot;%1&quot; en la fila %2 de la tabla %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its table %1 holds %2 rows, but only %3 can be read</source>
        <translation>su tabla %1 tiene %2 filas, pero solo se pueden leer %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+5"/>
        <source>it cannot be read as an Access database</source>
        <translation>no se puede leer como base de datos de Access</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>it is cut short</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its table %1 cannot be read</source>
        <translation>no se puede leer su tabla %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The converted collection failed its check (%1; %2 of %3 comics, %4 of %5 aliases).</source>
        <translation>La colección convertida no superó la comprobación (%1; %2 de %3 cómics, %4 de %5 alias).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file &quot;%1&quot; is in the way of keeping the original.</source>
        <translation>El archivo &quot;%1&quot; impide conservar el original.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The original could not be kept as &quot;%1&quot; (%2).</source>
        <translation>No se pudo conservar el original como &quot;%1&quot; (%2).</translation>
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
        <translation>No se puede escribir la colección convertida en la carpeta &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The comics of &quot;%1&quot; could not be written into the converted collection (%2).</source>
        <translation>No se pudieron escribir los cómics de &quot;%1&quot; en la colección convertida (%2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The converted collection could not take the name &quot;%1&quot; (%2).</source>
        <translation>No se pudo dar el nombre &quot;%1&quot; a la colección convertida (%2).</translation>
    </message>
</context>
<context>
    <name>KnownExports</name>
    <message>
        <location filename="../data/transfer/KnownExports.cpp" line="+208"/>
        <source>Recognized: an export of %1</source>
        <translation>Reconocido: exportación de %1</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <location filename="../data/upkeep/Maintenance.cpp" line="+54"/>
        <source>The collection %1 was not changed.</source>
        <translation>La colección %1 no se ha modificado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The collection file %1 is locked by another program. Close that program and try again.</source>
        <translation>Otro programa tiene bloqueado el archivo de colección %1. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough room on the disk for the work file beside %1. Free some space and try again.</source>
        <translation>No hay espacio suficiente en el disco para el archivo de trabajo junto a %1. Libere espacio e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The file %1 is not a collection database, so it cannot be %2.</source>
        <translation type="vanished">El archivo %1 no es una base de datos de colección, así que no se puede completar la operación (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 is damaged, so it cannot be compacted. Repair it with File &gt; Repair Database first.</source>
        <translation>El archivo de colección %1 está dañado, así que no se puede compactar. Repárelo antes con Archivo &gt; Reparar base de datos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection file %1 is damaged beyond repair: its list of tables cannot be read. Restore it from a backup.</source>
        <translation>El archivo de colección %1 está dañado sin remedio: no se puede leer su lista de tablas. Restáurelo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The collection file %1 could not be %2.</source>
        <translation type="vanished">No se pudo completar la operación (%2) en el archivo de colección %1.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The file %1 is not a collection database, so it cannot be compacted.</source>
        <translation>El archivo %1 no es una base de datos de colección, así que no se puede compactar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a collection database, so it cannot be repaired.</source>
        <translation>El archivo %1 no es una base de datos de colección, así que no se puede reparar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The collection file %1 could not be compacted.</source>
        <translation>No se pudo compactar el archivo de colección %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 could not be repaired.</source>
        <translation>No se pudo reparar el archivo de colección %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A file %1 is already there and could not be moved aside. It may hold a copy of the collection, so it was left alone: move or delete it, then try again.</source>
        <translation>Ya hay un archivo %1 y no se pudo apartar. Puede contener una copia de la colección, así que no se ha tocado: muévalo o elimínelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The work file %1 could not be created.</source>
        <translation>No se pudo crear el archivo de trabajo %1.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>A work file %1 was left by a compaction or repair that did not finish. It is not the same as the collection and may hold something you need, so it was kept as %2.</source>
        <translation>Una compactación o reparación que no terminó dejó un archivo de trabajo %1. No es igual que la colección y puede contener algo que necesite, así que se ha conservado como %2.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The new copy of %1 failed its integrity check, so it was discarded.</source>
        <translation>La nueva copia de %1 no superó la comprobación de integridad, así que se descartó.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The new copy of %1 held %2 rows of %3 instead of %4, so it was discarded.</source>
        <translation>La nueva copia de %1 tenía %2 filas de %3 en lugar de %4, así que se descartó.</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>comics</source>
        <translation>cómics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aliases</source>
        <translation>alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>covers</source>
        <translation>portadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>want list entries</source>
        <translation>entradas de la lista de deseos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rows of %1</source>
        <translation>filas de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 could be read.</source>
        <translation>No se pudieron leer %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 up to ID %2 could not be read.</source>
        <translation>%1 hasta el ID %2: no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from ID %2 on could not be read.</source>
        <translation>%1 desde el ID %2 en adelante: no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 with ID %2 could not be read.</source>
        <translation>%1 con el ID %2: no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 with IDs %2 to %3 could not be read.</source>
        <translation>%1 con los ID %2 a %3: no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no rows</source>
        <translation>ninguna fila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The collection file %1 was damaged. It was rebuilt from every row that could still be read, with its indexes made anew: %2 were kept.</source>
        <translation>El archivo de colección %1 estaba dañado. Se ha reconstruido con todas las filas que aún se podían leer y con sus índices creados de nuevo; se conservaron: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Left out, for their definitions are not Pulpora&apos;s own and could not be made safely: %1.</source>
        <translation> Se omitieron, porque sus definiciones no son propias de Pulpora y no se podían crear con seguridad: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Nothing was lost.</source>
        <translation> No se perdió nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The damaged file was kept as %1.</source>
        <translation> El archivo dañado se conservó como %1.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The collection file %1 is sound; nothing needed repair.</source>
        <translation>El archivo de colección %1 está en buen estado; no necesitaba reparación.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The damaged file could not be kept as %1, so the repair was not put in its place.</source>
        <translation>No se pudo conservar el archivo dañado como %1, así que la reparación no lo ha sustituido.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../widgets/Messages.cpp" line="+88"/>
        <source>%1 can show only %2 of the %3 characters of its stored value, and it has been changed. Saving keeps only what it holds now: %4 characters, &quot;%5&quot;. The rest of the stored value is lost.

Save the shortened value, or go back to it?</source>
        <translation>%1 solo puede mostrar %2 de los %3 caracteres de su valor guardado, y se ha modificado. Al guardar se conserva solo lo que contiene ahora: %4 caracteres, &quot;%5&quot;. El resto del valor guardado se pierde.

¿Guardar el valor acortado o volver a él?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Save Shortened</source>
        <translation>&amp;Guardar acortado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Go Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <location filename="../data/files/PartFiles.cpp" line="+80"/>
        <source>no free name</source>
        <translation>no queda ningún nombre libre</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../widgets/FileChooser.cpp" line="-44"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No preview</source>
        <translation>Sin vista previa</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <location filename="../data/collection/Columns.cpp" line="-119"/>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personajes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Series Title</source>
        <translation>Título de serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of Part</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover Price</source>
        <translation>Precio de portada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near Mint Value</source>
        <translation>Valor Near Mint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Entintador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penciled By</source>
        <translation>Dibujante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written By</source>
        <translation>Guionista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Número impreso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grader</source>
        <translation>Certificadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seller</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storage</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed By</source>
        <translation>Firmado por</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Número GCD</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../data/collection/RecordSource.cpp" line="+114"/>
        <source>The record source &quot;%1&quot; has no ID column.</source>
        <translation>El origen de registros &quot;%1&quot; no tiene columna de ID.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No collection is open.</source>
        <translation>No hay ninguna colección abierta.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The record is not being edited.</source>
        <translation>El registro no se está editando.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field cannot be changed.</source>
        <translation>El campo no se puede modificar.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The record was deleted by another window.</source>
        <translation>Otra ventana eliminó el registro.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../data/files/RegularFile.cpp" line="+22"/>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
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
        <translation>un archivo especial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a link to %1, which is %2, not a regular file</source>
        <translation>es un enlace a %1, que es %2, no un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <location filename="../side_windows/ReportEngine.cpp" line="+45"/>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>The report template &quot;%1&quot; names the field &quot;%2&quot; at %3, but the record source &quot;%4&quot; has no such field.</source>
        <translation>La plantilla de informe &quot;%1&quot; cita el campo &quot;%2&quot; en la %3, pero el origen de registros &quot;%4&quot; no tiene ese campo.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The database &quot;%1&quot; does not exist.</source>
        <translation>La base de datos &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report template &quot;%1&quot; reads the record source &quot;%2&quot; at %3, but the database &quot;%4&quot; has no table or saved view of that name.</source>
        <translation>La plantilla de informe &quot;%1&quot; lee el origen de registros &quot;%2&quot; en la %3, pero la base de datos &quot;%4&quot; no tiene ninguna tabla ni vista guardada con ese nombre.</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+62"/>
        <source>The database &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la base de datos &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The report template &quot;%1&quot; sums the field &quot;%2&quot; at %3, but that field holds text.</source>
        <translation>La plantilla de informe &quot;%1&quot; suma el campo &quot;%2&quot; en la %3, pero ese campo contiene texto.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report template &quot;%1&quot; does not fit on the page: its bands need %2 in of the %3 in between the margins.</source>
        <translation>La plantilla de informe &quot;%1&quot; no cabe en la página: sus bandas necesitan %2 pulg. de las %3 pulg. que hay entre los márgenes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation>No se pudo enviar el informe a la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>The printer stopped at page %1 of the report.</source>
        <translation>La impresora se detuvo en la página %1 del informe.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>(too large)</source>
        <translation>(demasiado grande)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The report template &quot;%1&quot; does not exist.</source>
        <translation>La plantilla de informe &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The report template &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la plantilla de informe &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; is not a report template (%2: %3).</source>
        <translation>El archivo &quot;%1&quot; no es una plantilla de informe (%2: %3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report template &quot;%1&quot; has an error at %2: %3.</source>
        <translation>La plantilla de informe &quot;%1&quot; tiene un error en la %2: %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The report template &quot;%1&quot; names no database.</source>
        <translation>La plantilla de informe &quot;%1&quot; no indica ninguna base de datos.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <location filename="../side_windows/ReportTemplate.cpp" line="+54"/>
        <source>a &quot;}&quot; closes nothing (write &quot;}}&quot; for a brace)</source>
        <translation>un &quot;}&quot; no cierra nada (escriba &quot;}}&quot; para una llave)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a &quot;{&quot; is never closed (write &quot;{{&quot; for a brace)</source>
        <translation>un &quot;{&quot; no se cierra nunca (escriba &quot;{{&quot; para una llave)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;{%1}&quot; is not one of {page}, {pages} and {date}</source>
        <translation>&quot;{%1}&quot; no es ninguno de estos: {page}, {pages} y {date}</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>text &quot;%1&quot; is out of place here</source>
        <translation>el texto &quot;%1&quot; está fuera de lugar aquí</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 holds no elements</source>
        <translation>%1 no puede contener elementos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no attribute &quot;%2&quot;</source>
        <translation>%1 no tiene ningún atributo &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 needs a &quot;%2&quot;</source>
        <translation>%1 necesita un &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 &quot;%2&quot; is &quot;%3&quot;, not a length such as &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; or &quot;1cm&quot;</source>
        <translation>%1 &quot;%2&quot; es &quot;%3&quot;, no una longitud como &quot;12pt&quot;, &quot;0.5in&quot;, &quot;10mm&quot; o &quot;1cm&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; is longer than 100 inches</source>
        <translation>%1 &quot;%2&quot; mide más de 100 pulgadas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;%2&quot; must be a number from %3 to %4</source>
        <translation>%1 &quot;%2&quot; debe ser un número de %3 a %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 &quot;%2&quot; must be &quot;yes&quot; or &quot;no&quot;</source>
        <translation>%1 &quot;%2&quot; debe ser &quot;yes&quot; o &quot;no&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 names no font</source>
        <translation>%1 no indica ninguna fuente</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>its first element is %1, not &lt;report&gt;</source>
        <translation>su primer elemento es %1, no &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it holds no elements</source>
        <translation>no contiene ningún elemento</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+105"/>
        <source>the report has a second %1</source>
        <translation>el informe tiene un segundo %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>%1 is not an element of a report</source>
        <translation>%1 no es un elemento de un informe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the report has no &lt;data&gt; naming its record source</source>
        <translation>el informe no tiene ningún &lt;data&gt; que indique su origen de registros</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is not a paper size such as &quot;Letter&quot;, &quot;Legal&quot; or &quot;A4&quot;</source>
        <translation>&quot;%1&quot; no es un tamaño de papel como &quot;Letter&quot;, &quot;Legal&quot; o &quot;A4&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;page&gt; &quot;orientation&quot; must be &quot;portrait&quot; or &quot;landscape&quot;</source>
        <translation>&lt;page&gt; &quot;orientation&quot; debe ser &quot;portrait&quot; o &quot;landscape&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the margins leave nothing of the page</source>
        <translation>los márgenes no dejan nada de la página</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not an element of &lt;data&gt;</source>
        <translation>%1 no es un elemento de &lt;data&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;sort&gt; &quot;order&quot; must be &quot;ascending&quot; or &quot;descending&quot;</source>
        <translation>&lt;sort&gt; &quot;order&quot; debe ser &quot;ascending&quot; o &quot;descending&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not an element of &lt;group&gt;</source>
        <translation>%1 no es un elemento de &lt;group&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 needs a &quot;height&quot;</source>
        <translation>%1 necesita un &quot;height&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a &lt;field&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;field&gt; va en &lt;detail&gt;, &lt;group-header&gt; o &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a &lt;summary&gt; belongs in &lt;group-footer&gt; or &lt;report-footer&gt;</source>
        <translation>un &lt;summary&gt; va en &lt;group-footer&gt; o &lt;report-footer&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;summary&gt; of function &quot;sum&quot; needs a &quot;field&quot;</source>
        <translation>un &lt;summary&gt; de función &quot;sum&quot; necesita un &quot;field&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;summary&gt; &quot;function&quot; must be &quot;count&quot; or &quot;sum&quot;</source>
        <translation>&lt;summary&gt; &quot;function&quot; debe ser &quot;count&quot; o &quot;sum&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a &lt;cover&gt; belongs in &lt;detail&gt;, &lt;group-header&gt; or &lt;group-footer&gt;</source>
        <translation>un &lt;cover&gt; va en &lt;detail&gt;, &lt;group-header&gt; o &lt;group-footer&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not an element of a band</source>
        <translation>%1 no es un elemento de una banda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 needs a &quot;width&quot;</source>
        <translation>%1 necesita un &quot;width&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &quot;align&quot; must be &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>%1 &quot;align&quot; debe ser &quot;left&quot;, &quot;center&quot; o &quot;right&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 &quot;format&quot; must be &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; or &quot;date&quot;</source>
        <translation>%1 &quot;format&quot; debe ser &quot;auto&quot;, &quot;text&quot;, &quot;number&quot;, &quot;money&quot; o &quot;date&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>in this &lt;text&gt;, %1</source>
        <translation>en este &lt;text&gt;, %1</translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message>
        <location filename="../data/scan/ScanRun.cpp" line="+67"/>
        <source>The scan held no barcode.</source>
        <translation>El escaneo no contenía ningún código de barras.</translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>you have %n copies</source>
        <translation>
            <numerusform>tiene %n ejemplar</numerusform>
            <numerusform>tiene %n ejemplares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../data/collection/Schema.cpp" line="+31"/>
        <source>The built-in resource %1 is missing.</source>
        <translation>Falta el recurso integrado %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step %1 of the upgrade left %2 rows in the table %3, which held %4.</source>
        <translation>El paso %1 de la actualización dejó %2 filas en la tabla %3, que tenía %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step %1 of the upgrade did not make the order %2.</source>
        <translation>El paso %1 de la actualización no creó el orden %2.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection file %1 could not be kept as %2 before its upgrade, so it was not changed.</source>
        <translation>No se pudo conservar el archivo de colección %1 como %2 antes de actualizarlo, así que no se ha modificado.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The %1 %2 is not one definition of a %1.</source>
        <translation>El %1 %2 no es una única definición de %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The collection file %1 was made by a newer version of Pulpora (its collection version is %2; this version of Pulpora reads collections up to version %3). It was not changed: open it with the newer version.</source>
        <translation>El archivo de colección %1 se creó con una versión más reciente de Pulpora (su versión de colección es la %2; esta versión de Pulpora lee colecciones hasta la versión %3). No se ha modificado: ábralo con la versión más reciente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The collection file %1 could not be upgraded from version %2 to version %3, so it was not changed.

(%4)</source>
        <translation>No se pudo actualizar el archivo de colección %1 de la versión %2 a la versión %3, así que no se ha modificado.

(%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Keeping a copy of the collection as it was...</source>
        <translation>Guardando una copia de la colección tal como estaba...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bringing the collection up to version %1 of %2...</source>
        <translation>Actualizando la colección a la versión %1 de %2...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving the upgraded collection...</source>
        <translation>Guardando la colección actualizada...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The collection file %1 held views, indexes or triggers that are not as Pulpora makes them: %2. They were made again as Pulpora makes them, so that the collection shows and saves what it should. No comic was changed.</source>
        <translation>El archivo de colección %1 contenía vistas, índices o disparadores que no son como los crea Pulpora: %2. Se han vuelto a crear como los crea Pulpora, para que la colección muestre y guarde lo que debe. No se ha modificado ningún cómic.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not rename %1 to %2.</source>
        <translation>No se pudo cambiar el nombre de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../data/collection/SearchField.cpp" line="+18"/>
        <source>Comic Title</source>
        <translation>Título del cómic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Series Title</source>
        <translation>Título de serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inked By</source>
        <translation>Entintador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penciled By</source>
        <translation>Dibujante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Written By</source>
        <translation>Guionista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issue Label</source>
        <translation>Número impreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Certificadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed</source>
        <translation>Firmado</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <location filename="../data/collection/SortOrders.cpp" line="+15"/>
        <source>Comic &amp;Title</source>
        <translation>&amp;Título del cómic</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Publisher</source>
        <translation>E&amp;ditorial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Series Title</source>
        <translation>Título de &amp;serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series Title</source>
        <translation>Título de serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue &amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Inked By</source>
        <translation>&amp;Entintador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Penciled By</source>
        <translation>Di&amp;bujante</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Written By</source>
        <translation>&amp;Guionista</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Condition</source>
        <translation>Est&amp;ado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cover &amp;Price</source>
        <translation>&amp;Precio de portada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mint Value</source>
        <translation>Valor &amp;Mint</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Current &amp;Value</source>
        <translation>&amp;Valor actual</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;urchase Price</source>
        <translation>Precio de &amp;compra</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../app/Startup.cpp" line="+35"/>
        <source>The collection file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de colección &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file &quot;%1&quot; is not a collection database.</source>
        <translation>El archivo &quot;%1&quot; no es una base de datos de colección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is damaged.</source>
        <translation>El archivo de colección &quot;%1&quot; está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is locked by another program. Close that program and start Pulpora again.</source>
        <translation>Otro programa tiene bloqueado el archivo de colección &quot;%1&quot;. Cierre ese programa y vuelva a iniciar Pulpora.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection file &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el archivo de colección &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The COMICS table has columns that the converted collection does not hold: %1.</source>
        <translation>La tabla COMICS tiene columnas que la colección convertida no contiene: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has tables that the converted collection does not use: %1.</source>
        <translation>El archivo tiene tablas que la colección convertida no usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file has no table of character aliases, so the alias list starts empty.</source>
        <translation>El archivo no tiene tabla de alias de personajes, así que la lista de alias empieza vacía.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was converted.

%1

Everything is still in the original, &quot;%2&quot;.</source>
        <translation>La colección se ha convertido.

%1

Todo sigue estando en el original, &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

Pulpora has left the file as it was.</source>
        <translation>

Pulpora ha dejado el archivo como estaba.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The collection could not be converted.

%1

The original file is unchanged.</source>
        <translation>No se pudo convertir la colección.

%1

El archivo original no se ha modificado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The collection &quot;%1&quot; is kept in the Access 2007 database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La colección &quot;%1&quot; está guardada en el formato de base de datos de Access 2007. Pulpora la convertirá a su propio formato con el mismo nombre.

El archivo original se conserva sin cambios a su lado como &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The collection &quot;%1&quot; is kept in the older Jet database format. Pulpora will convert it to its own format under the same name.

The original file is kept unchanged beside it as &quot;%2&quot;.</source>
        <translation>La colección &quot;%1&quot; está guardada en el antiguo formato de base de datos Jet. Pulpora la convertirá a su propio formato con el mismo nombre.

El archivo original se conserva sin cambios a su lado como &quot;%2&quot;.</translation>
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

Pulpora puede repararlo ahora: se conservan todos los cómics que aún se pueden leer y, si se pierde alguno, el archivo dañado se conserva junto al reparado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Welcome to Pulpora. You have no collection yet; Pulpora will keep yours in &quot;%1&quot;.

Start with the sample collection, to look around, with an empty one, or with the comics of a spreadsheet?</source>
        <translation>Bienvenido a Pulpora. Todavía no tiene ninguna colección; Pulpora guardará la suya en &quot;%1&quot;.

¿Quiere empezar con la colección de ejemplo, para echar un vistazo, con una vacía o con los cómics de una hoja de cálculo?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Sample Collection</source>
        <translation>Colección de &amp;ejemplo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Empty Collection</source>
        <translation>Colección &amp;vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import a Spreadsheet...</source>
        <translation>&amp;Importar una hoja de cálculo...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The collection &quot;%1&quot; could not be made in the folder &quot;%2&quot;.

(%3)</source>
        <translation>No se pudo crear la colección &quot;%1&quot; en la carpeta &quot;%2&quot;.

(%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Upgrading the collection...</source>
        <translation>Actualizando la colección...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The collection &quot;%1&quot; was brought up to this version of Pulpora. The file as it was is kept beside it as &quot;%2&quot;.</source>
        <translation>La colección &quot;%1&quot; se ha actualizado a esta versión de Pulpora. El archivo tal como estaba se conserva a su lado como &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+28"/>
        <source>pulpora: Pulpora needs a graphical desktop session: run it from a terminal of your desktop, not over a plain SSH connection.
</source>
        <translation>pulpora: Pulpora necesita una sesión de escritorio gráfica: ejecútelo desde un terminal de su escritorio, no por una simple conexión SSH.
</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../data/collection/Statistics.cpp" line="+86"/>
        <source>No publisher</source>
        <translation>Sin editorial</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1s</source>
        <translation>Años %1</translation>
    </message>
</context>
<context>
    <name>TaskProgressDialog</name>
    <message>
        <location filename="../widgets/TaskProgress.cpp" line="+25"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TellicoReader</name>
    <message>
        <location filename="../data/transfer/TellicoReader.cpp" line="+80"/>
        <source>it is not a whole zip archive</source>
        <translation>no es un archivo zip completo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds no %1</source>
        <translation>no contiene ningún %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its %1 cannot be unpacked</source>
        <translation>no se puede descomprimir su %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its %1 is not well-formed XML at line %2: %3</source>
        <translation>su %1 no es XML bien formado en la línea %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read as a Tellico collection: %2.</source>
        <translation>No se puede leer el archivo %1 como colección de Tellico: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>its %1 holds no Tellico collection</source>
        <translation>su %1 no contiene ninguna colección de Tellico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its collection is not one of comic books</source>
        <translation>su colección no es de cómics</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its collection declares no fields</source>
        <translation>su colección no declara ningún campo</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../transfer/TransferCommands.cpp" line="+31"/>
        <source>%1 written to &quot;%2&quot;.</source>
        <translation>Exportación a &quot;%2&quot;: %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Import Comics</source>
        <translation>Importar cómics</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+42"/>
        <location line="+12"/>
        <source>Export Comics</source>
        <translation>Exportar cómics</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comics.csv</source>
        <translation>Cómics.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Writing the comics to &quot;%1&quot;...</source>
        <translation>Escribiendo los cómics en &quot;%1&quot;...</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n comics written...</source>
        <translation>
            <numerusform>%n cómic escrito...</numerusform>
            <numerusform>%n cómics escritos...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n comics</source>
        <translation>
            <numerusform>%n cómic</numerusform>
            <numerusform>%n cómics</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The comics could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>No se pudieron leer los cómics de la colección &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Added: %1</source>
        <translation>Añadidos: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Import Aliases</source>
        <translation>Importar alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Aliases</source>
        <translation>Exportar alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases.csv</source>
        <translation>Alias.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no character: %1</source>
        <translation>Omitidos, ya en la lista o sin personaje: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>No se pudieron añadir los alias a la colección &quot;%1&quot;: %2

La lista está como estaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The aliases could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>No se pudieron leer los alias de la colección &quot;%1&quot;: %2</translation>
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
        <translation>Importar lista de deseos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Want List</source>
        <translation>Exportar lista de deseos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Want List.csv</source>
        <translation>Lista de deseos.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skipped, already in the list or with no title: %1</source>
        <translation>Omitidos, ya en la lista o sin título: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The want list could not be added to the collection &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>No se pudo añadir la lista de deseos a la colección &quot;%1&quot;: %2

La lista está como estaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The want list could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>No se pudo leer la lista de deseos de la colección &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
</context>
<context>
    <name>WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most I Would Pay</source>
        <translation>Lo máximo que pagaría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Still Wanted First</source>
        <translation>Pendientes primero</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../data/transfer/WorkbookReader.cpp" line="+57"/>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 cannot be read: it is a damaged zip file.</source>
        <translation>No se puede leer el archivo %1: es un archivo zip dañado.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it has no part %1</source>
        <translation>le falta la parte %1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The file %1 is a zip file, but not a workbook (.xlsx or .ods).</source>
        <translation>El archivo %1 es un archivo zip, pero no un libro de cálculo (.xlsx u .ods).</translation>
    </message>
    <message>
        <location line="+333"/>
        <location line="+150"/>
        <source>a cell of row %1 lies beyond the last column</source>
        <translation>una celda de la fila %1 está más allá de la última columna</translation>
    </message>
    <message>
        <source>text kept in its cells (inline strings)</source>
        <translation type="vanished">texto guardado en sus celdas (cadenas en línea)</translation>
    </message>
    <message>
        <source>cells of true or false values</source>
        <translation type="vanished">celdas con valores verdadero o falso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">No</translation>
    </message>
    <message>
        <location line="-636"/>
        <source>The file %1 cannot be read: it is a damaged workbook (%2).</source>
        <translation>No se puede leer el archivo %1: es un libro de cálculo dañado (%2).</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which cannot be read from it; saved as CSV from a spreadsheet program, it can be imported.</source>
        <translation type="vanished">El libro de cálculo %1 contiene %2, que no se puede leer de él; si lo guarda como CSV desde un programa de hojas de cálculo, se podrá importar.</translation>
    </message>
    <message>
        <location line="+726"/>
        <source>The workbook %1 has no sheet.</source>
        <translation>El libro de cálculo %1 no tiene ninguna hoja.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The workbook %1 has no sheet &quot;%2&quot;; its sheets are: %3.</source>
        <translation>El libro de cálculo %1 no tiene ninguna hoja &quot;%2&quot;; sus hojas son: %3.</translation>
    </message>
</context>
<context>
    <name>WriteAccess</name>
    <message>
        <location filename="../data/files/WriteAccess.cpp" line="+38"/>
        <source>The folder &quot;%1&quot; that holds the collection file &quot;%2&quot; is read-only.</source>
        <translation>La carpeta &quot;%1&quot; que contiene el archivo de colección &quot;%2&quot; es de solo lectura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection file &quot;%1&quot; is read-only.</source>
        <translation>El archivo de colección &quot;%1&quot; es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <location filename="../data/transfer/XlsxExport.cpp" line="+482"/>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>a sheet holds %L1 comics at most.</source>
        <translation>una hoja admite como máximo %L1 cómics.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>the %1 of the comic with ID %2 is longer than the %L3 characters a cell holds.</source>
        <translation>el valor de %1 del cómic con el ID %2 supera los %L3 caracteres que admite una celda.</translation>
    </message>
</context>
<context>
    <name>pulpora::AboutFrm</name>
    <message>
        <location filename="../side_windows/AboutFrm.cpp" line="+28"/>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Pulpora developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Pulpora developers</source>
        <translation>Los desarrolladores de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source code: the Pulpora repository</source>
        <translation>Código fuente: el repositorio de Pulpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No warranty: see %1</source>
        <translation>Sin garantía: consulte %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt %1 and SQLite %2</source>
        <translation>Qt %1 y SQLite %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The collection: %1</source>
        <translation>La colección: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings: %1</source>
        <translation>La configuración: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Pulpora</source>
        <translation>Acerca de Pulpora</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>pulpora::AliasFrm</name>
    <message>
        <location filename="../side_windows/AliasFrm.cpp" line="+17"/>
        <source>Comic Character Aliases</source>
        <translation>Alias de personajes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportar...</translation>
    </message>
</context>
<context>
    <name>pulpora::BackupCommand</name>
    <message>
        <location filename="../main_window/BackupCommand.cpp" line="+27"/>
        <source>Back Up Collection</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Colecciones (*.mdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup cannot replace the collection file &quot;%1&quot; itself. Choose another name or place.</source>
        <translation>La copia de seguridad no puede sustituir al propio archivo de colección &quot;%1&quot;. Elija otro nombre u otro lugar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking the backup &quot;%1&quot;...</source>
        <translation>Comprobando la copia de seguridad &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backing up the collection to &quot;%1&quot;...</source>
        <translation>Haciendo copia de seguridad de la colección en &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The collection was not backed up.</source>
        <translation>No se hizo la copia de seguridad de la colección.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup was cancelled; no file was written.</source>
        <translation>Se canceló la copia de seguridad; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The collection was backed up to &quot;%1&quot;.</source>
        <translation>Se hizo la copia de seguridad de la colección en &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backed up to &quot;%1&quot;.</source>
        <translation>Copia de seguridad en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::CameraReader</name>
    <message>
        <location filename="../scan/CameraReader.cpp" line="+32"/>
        <source>Camera picture</source>
        <translation>Foto de la cámara</translation>
    </message>
</context>
<context>
    <name>pulpora::CollectionListFrm</name>
    <message>
        <location filename="../overview/CollectionListFrm.cpp" line="+106"/>
        <source>Collection List</source>
        <translation>Lista de la colección</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right-click, or press the menu key, to choose the columns shown.</source>
        <translation>Haga clic con el botón derecho, o pulse la tecla de menú, para elegir las columnas que se muestran.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Issues and their copies</source>
        <translation>Números y sus ejemplares</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Group Copies</source>
        <translation>&amp;Agrupar ejemplares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per issue with its copies; open one to see its copies.</source>
        <translation>Una fila por número con sus ejemplares; ábrala para ver los ejemplares.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save the comic being edited in the main window before sorting.</source>
        <translation>Guarde el cómic que está editando en la ventana principal antes de ordenar.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The collection file &quot;%1&quot; could not be searched: %2</source>
        <translation>No se pudo buscar en el archivo de colección &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No title at or after &quot;%1&quot;.</source>
        <translation>Ningún título igual o posterior a &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save the comic being edited in the main window before choosing another.</source>
        <translation>Guarde el cómic que está editando en la ventana principal antes de elegir otro.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The copies of the collection file &quot;%1&quot; could not be grouped: %2</source>
        <translation>No se pudieron agrupar los ejemplares del archivo de colección &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%Ln issues</source>
        <translation>
            <numerusform>%Ln número</numerusform>
            <numerusform>%Ln números</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln comics</source>
        <translation>
            <numerusform>%Ln cómic</numerusform>
            <numerusform>%Ln cómics</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::CompactFrm</name>
    <message>
        <location filename="../upkeep/CompactFrm.cpp" line="+11"/>
        <source>Compact Database</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Compact the Database.</source>
        <translation>Pulse Aceptar cuando esté listo para compactar la base de datos.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compact</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compacting Comics Database</source>
        <translation>Compactando la base de datos de cómics</translation>
    </message>
</context>
<context>
    <name>pulpora::CopyGroupModel</name>
    <message>
        <location filename="../data/collection/CopyGroupModel.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best Grade</source>
        <translation>Mejor grado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverCommands</name>
    <message>
        <location filename="../main_window/CoverCommands.cpp" line="+27"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La portada del cómic no se ha cambiado.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Set Cover</source>
        <translation>Elegir portada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+14"/>
        <source>The clipboard&apos;s image</source>
        <translation>La imagen del portapapeles</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The clipboard holds no image. Copy a cover picture or an image file, then paste it again.</source>
        <translation>El portapapeles no contiene ninguna imagen. Copie una imagen de portada o un archivo de imagen y vuelva a pegarla.</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverFrm</name>
    <message>
        <location filename="../side_windows/CoverFrm.cpp" line="+17"/>
        <location line="+26"/>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover: %1</source>
        <translation>Portada: %1</translation>
    </message>
</context>
<context>
    <name>pulpora::CoverView</name>
    <message>
        <location filename="../widgets/CoverView.cpp" line="+38"/>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The cover cannot be read:
%1</source>
        <translation>No se puede leer la portada:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No cover</source>
        <translation>Sin portada</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 × %2 pixels, %3</source>
        <translation>%1 × %2 píxeles, %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>The dropped image</source>
        <translation>La imagen soltada</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The dropped address %1 is not a file on this computer; save the image first, then drop the file.</source>
        <translation>La dirección soltada %1 no es un archivo de este equipo; guarde antes la imagen y luego suelte el archivo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

The comic&apos;s cover was not changed.</source>
        <translation>

La portada del cómic no se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>pulpora::DataControl</name>
    <message>
        <location filename="../widgets/DataControl.cpp" line="+35"/>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>pulpora::DataGrid</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+144"/>
        <source>The %1 cell</source>
        <translation>La celda %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The %1 column cannot take this value. %2</source>
        <translation>La columna %1 no admite este valor. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change could not be saved in the collection file &quot;%1&quot;.</source>
        <translation>No se pudo guardar el cambio en el archivo de colección &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is kept here: try again, or press Esc to undo it.</source>
        <translation> Se conserva aquí: inténtelo de nuevo o pulse Esc para deshacerlo.</translation>
    </message>
</context>
<context>
    <name>pulpora::GcdCommands</name>
    <message>
        <location filename="../main_window/GcdCommands.cpp" line="+45"/>
        <source>Comic Database</source>
        <translation>Base de datos de cómics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the look-up index of &quot;%1&quot;...</source>
        <translation>Creando el índice de consulta de &quot;%1&quot;...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The look-up index of &quot;%1&quot; could not be made.

(%2)</source>
        <translation>No se pudo crear el índice de consulta de &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use GCD Data File</source>
        <translation>Usar archivo de datos GCD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GCD data (*.zip *.sqlite *.sqlite3 *.db);;All files (*)</source>
        <translation>Datos GCD (*.zip *.sqlite *.sqlite3 *.db);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No GCD data file was chosen; the one in use is unchanged.</source>
        <translation>No se eligió ningún archivo de datos GCD; se sigue usando el mismo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look-ups read &quot;%1&quot;.</source>
        <translation>Las consultas leen &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No Grand Comics Database file is in use. Download its SQLite file from comics.org, then choose it with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>No se está usando ningún archivo de la Grand Comics Database. Descargue su archivo SQLite de comics.org y elíjalo con Archivo &gt; Base de datos de cómics &gt; Usar archivo de datos GCD.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The GCD data file &quot;%1&quot; is no longer there. Choose it again with File &gt; Comic Database &gt; Use GCD Data File.</source>
        <translation>El archivo de datos GCD &quot;%1&quot; ya no está. Vuelva a elegirlo con Archivo &gt; Base de datos de cómics &gt; Usar archivo de datos GCD.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the GCD</source>
        <translation>la GCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filled from the GCD&apos;s %1 %2: click Save to keep it.</source>
        <translation>Rellenado con %1 %2 de la GCD: pulse Guardar para conservarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chosen issue could not be read from &quot;%1&quot;.

(%2)</source>
        <translation>No se pudo leer el número elegido de &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No series of the GCD is named &quot;%1&quot;. Look the comic up with Record &gt; Look Up to tie it to its GCD issue.</source>
        <translation>Ninguna serie de la GCD se llama &quot;%1&quot;. Busque el cómic con Registro &gt; Consultar en GCD para vincularlo a su número de la GCD.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Added %n issues to the want list.</source>
        <translation>
            <numerusform>Se añadió %n número a la lista de deseos.</numerusform>
            <numerusform>Se añadieron %n números a la lista de deseos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not added to the want list.</source>
        <translation>Los números no se añadieron a la lista de deseos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The series of &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer la serie de &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::GridDialog</name>
    <message>
        <location filename="../widgets/DataGrid.cpp" line="+24"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>pulpora::HelpFrm</name>
    <message>
        <location filename="../side_windows/HelpFrm.cpp" line="+43"/>
        <location line="+16"/>
        <source>Pulpora Help</source>
        <translation>Ayuda de Pulpora</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>pulpora::HistoryCommands</name>
    <message>
        <location filename="../main_window/HistoryCommands.cpp" line="+27"/>
        <source>Save</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cover of</source>
        <translation>Portada de</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Import of %Ln aliases</source>
        <translation>
            <numerusform>Importación de %Ln alias</numerusform>
            <numerusform>Importación de %Ln alias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Import of %Ln comics</source>
        <translation>
            <numerusform>Importación de %Ln cómic</numerusform>
            <numerusform>Importación de %Ln cómics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+46"/>
        <source>Take back the import of %Ln comics?</source>
        <translation>
            <numerusform>¿Deshacer la importación de %Ln cómic?</numerusform>
            <numerusform>¿Deshacer la importación de %Ln cómics?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Bring back the import of %Ln comics?</source>
        <translation>
            <numerusform>¿Rehacer la importación de %Ln cómic?</numerusform>
            <numerusform>¿Rehacer la importación de %Ln cómics?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo Import</source>
        <translation>&amp;Deshacer importación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Redo Import</source>
        <translation>&amp;Rehacer importación</translation>
    </message>
    <message>
        <source>Taking back the %1...</source>
        <translation type="vanished">Deshaciendo la %1...</translation>
    </message>
    <message>
        <source>Bringing back the %1...</source>
        <translation type="vanished">Rehaciendo la %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Taking back: %1...</source>
        <translation>Deshaciendo: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bringing back: %1...</source>
        <translation>Rehaciendo: %1...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 was not undone.</source>
        <translation>%1: no se ha deshecho.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 was not redone.</source>
        <translation>%1: no se ha rehecho.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>comic</source>
        <translation>cómic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>alias</source>
        <translation>alias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be undone: another program has changed this %2 since.</source>
        <translation>%1: no se puede deshacer, otro programa ha modificado este %2 desde entonces.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be redone: another program has changed this %2 since.</source>
        <translation>%1: no se puede rehacer, otro programa ha modificado este %2 desde entonces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed, and the step has left the undo history.</source>
        <translation>No se ha cambiado nada y el paso ha salido del historial de deshacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not undone: %1.</source>
        <translation>Sin deshacer: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not redone: %1.</source>
        <translation>Sin rehacer: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 was done, but the comic cannot be shown now.</source>
        <translation>%1: hecho, pero ahora no se puede mostrar el cómic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deleted &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>Eliminado &quot;%1&quot;. Ctrl+Z lo recupera.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ends the undo history: the changes made so far can no longer be undone.

Continue?</source>
        <translation>%1 pone fin al historial de deshacer: los cambios hechos hasta ahora ya no se podrán deshacer.

¿Continuar?</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportFrm</name>
    <message>
        <location filename="../transfer/ImportFrm.cpp" line="+37"/>
        <source>(keep in the Note)</source>
        <translation>(guardar en Note)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(ignore)</source>
        <translation>(omitir)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cover image file)</source>
        <translation>(archivo de imagen de portada)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Import Comics</source>
        <translation>Importar cómics</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics from %1</source>
        <translation>Cómics de %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Separator</source>
        <translation>&amp;Separador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;haracters</source>
        <translation>Ca&amp;racteres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Sheet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;First row holds the column names</source>
        <translation>La &amp;primera fila tiene los nombres de columna</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Where each column of the file goes</source>
        <translation>&amp;Dónde va cada columna del archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Where each column of the file goes</source>
        <translation>Dónde va cada columna del archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Column of the file</source>
        <translation>Columna del archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First value</source>
        <translation>Primer valor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to</source>
        <translation>Va a</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;The first %1 rows as they will be stored (a marked cell has a note)</source>
        <translation>&amp;Las primeras %1 filas tal como se guardarán (una celda marcada tiene una nota)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first rows as they will be stored</source>
        <translation>Las primeras filas tal como se guardarán</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A comic whose title and issue are &amp;already there</source>
        <translation>Un cómic cuyo título y número &amp;ya existen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is skipped</source>
        <translation>se omite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is added again</source>
        <translation>se añade de nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>updates the one there</source>
        <translation>actualiza el existente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rows read</source>
        <translation>Filas leídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+230"/>
        <source>%v of %m rows</source>
        <translation>%v de %m filas</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Where %1 goes</source>
        <translation>Dónde va %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Choose the column of the file that holds the title.</source>
        <translation>Elija la columna del archivo que contiene el título.</translation>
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
        <translation>No se pudieron importar los cómics a la colección &quot;%1&quot;: %2

La colección está como estaba.</translation>
    </message>
</context>
<context>
    <name>pulpora::ImportSummaryFrm</name>
    <message>
        <location filename="../transfer/ImportSummaryFrm.cpp" line="+19"/>
        <source>Import Comics</source>
        <translation>Importar cómics</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Rows and cells that needed a note</source>
        <translation>&amp;Filas y celdas que necesitaron una nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rows and cells that needed a note</source>
        <translation>Filas y celdas que necesitaron una nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Save Notes as CSV...</source>
        <translation>&amp;Guardar notas como CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save the Import&apos;s Notes</source>
        <translation>Guardar las notas de la importación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import notes.csv</source>
        <translation>Notas de importación.csv</translation>
    </message>
</context>
<context>
    <name>pulpora::LookUpFrm</name>
    <message>
        <location filename="../lookup/LookUpFrm.cpp" line="+20"/>
        <source>Look Up in the Grand Comics Database</source>
        <translation>Consultar en la Grand Comics Database</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Title and &amp;issue, barcode or ISBN</source>
        <translation>Título y &amp;número, código de barras o ISBN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title and issue, barcode or ISBN</source>
        <translation>Título y número, código de barras o ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Issues found</source>
        <translation>Números encontrados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Fecha de portada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>F&amp;ill</source>
        <translation>&amp;Rellenar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The look-up failed: %1</source>
        <translation>Falló la consulta: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>v%1 #%2</source>
        <translation>v%1 #%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No issue of the GCD matches &quot;%1&quot;.</source>
        <translation>Ningún número de la GCD coincide con &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issues found.</source>
        <translation>
            <numerusform>Se encontró %n número.</numerusform>
            <numerusform>Se encontraron %n números.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::MainFrm</name>
    <message>
        <location filename="../main_window/MainFrm.cpp" line="+124"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Find Comic...</source>
        <translation>Búsqueda rápida...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search By</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search For</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find It!</source>
        <translation>¡Buscar!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick Sort</source>
        <translation>Orden rápido</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nueva colección...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Collection...</source>
        <translation>&amp;Abrir colección...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Recen&amp;t</source>
        <translation>Abrir recien&amp;te</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Comics...</source>
        <translation>&amp;Importar cómics...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Comics...</source>
        <translation>&amp;Exportar cómics...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Co&amp;mpact Database</source>
        <translation>Co&amp;mpactar base de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair Database</source>
        <translation>&amp;Reparar base de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back Up Collection...</source>
        <translation>C&amp;opia de seguridad...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comic &amp;Database</source>
        <translation>&amp;Base de datos de cómics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use GCD Data File...</source>
        <translation>&amp;Usar archivo de datos GCD...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Report...</source>
        <translation>Im&amp;primir informe...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;Checklist...</source>
        <translation>Imprimir &amp;checklist...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Editar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <comment>menu</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Record</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <comment>the comic shown</comment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel Edit</source>
        <translation>&amp;Cancelar edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;t Cover...</source>
        <translation>Ele&amp;gir portada...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Cover</source>
        <translation>&amp;Pegar portada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;move Cover</source>
        <translation>&amp;Quitar portada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show C&amp;over</source>
        <translation>Mostrar p&amp;ortada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan &amp;Barcodes...</source>
        <translation>Escanear códigos de &amp;barras...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Barcode from &amp;Image...</source>
        <translation>Leer código de barras de &amp;imagen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Advanced Search...</source>
        <translation>Búsqueda a&amp;vanzada...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loo&amp;k Up...</source>
        <translation>Con&amp;sultar en GCD...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Se&amp;ries...</source>
        <translation>Se&amp;ries...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Collection &amp;List</source>
        <translation>&amp;Lista de la colección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Statistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Want List...</source>
        <translation>Lista de &amp;deseos...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+42"/>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>CAPS</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Caps Lock on</source>
        <translation>Bloq Mayús activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caps Lock off</source>
        <translation>Bloq Mayús desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Num Lock on</source>
        <translation>Bloq Num activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Num Lock off</source>
        <translation>Bloq Num desactivado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — Pulpora</source>
        <translation>%1 — Pulpora</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Click the Save button when done.</source>
        <translation>Pulse el botón Guardar al terminar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+201"/>
        <source>Program Ready</source>
        <translation>Programa listo</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>New Collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Comics.mdb</source>
        <translation>Mis cómics.mdb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collections (*.mdb);;All files (*)</source>
        <translation>Colecciones (*.mdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file &quot;%1&quot; already exists, and a new collection does not replace it. Choose another name, or open it with File &gt; Open Collection.</source>
        <translation>El archivo &quot;%1&quot; ya existe y una colección nueva no lo sustituye. Elija otro nombre o ábralo con Archivo &gt; Abrir colección.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection &quot;%1&quot; could not be made.

(%2)</source>
        <translation>No se pudo crear la colección &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Collection</source>
        <translation>Abrir colección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collections (*.mdb *.accdb);;All files (*)</source>
        <translation>Colecciones (*.mdb *.accdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none yet)</source>
        <translation>(ninguna todavía)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opening another collection</source>
        <translation>Abrir otra colección</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The collection &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir la colección &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The collection could not be sorted.</source>
        <translation>No se pudo ordenar la colección.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The search for &quot;%1&quot; could not be made.</source>
        <translation>No se pudo hacer la búsqueda de &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic&apos;s %1 is at or after &quot;%2&quot;.</source>
        <translation>Ningún cómic tiene en %1 un valor igual o posterior a &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el archivo de ayuda &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file &quot;%1&quot; is missing. It belongs in the directory that holds Pulpora.</source>
        <translation>Falta el archivo de ayuda &quot;%1&quot;. Debe estar en la carpeta que contiene Pulpora.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Comic Character Aliases</source>
        <translation>Alias de personajes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aliases could not be read from the collection file &quot;%1&quot;.</source>
        <translation>No se pudieron leer los alias del archivo de colección &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pulpora::OverviewCommands</name>
    <message>
        <location filename="../main_window/OverviewCommands.cpp" line="+21"/>
        <source>The collection list could not be opened.</source>
        <translation>No se pudo abrir la lista de la colección.</translation>
    </message>
</context>
<context>
    <name>pulpora::RecordEditor</name>
    <message>
        <location filename="../main_window/RecordEditor.cpp" line="+105"/>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New comic</source>
        <translation>Cómic nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Characters In Comic</source>
        <translation>Personajes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Issue Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inked By</source>
        <translation>Entintador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Penciled By</source>
        <translation>Dibujante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written By</source>
        <translation>Guionista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Series Title</source>
        <translation>Título de serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Of</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Of Part</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchase Price</source>
        <translation>Precio compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover Price</source>
        <translation>Precio portada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near Mint Value</source>
        <translation>Valor Near Mint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This Copy</source>
        <translation>Este ejemplar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Issue as Printed</source>
        <translation>Número impreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grader</source>
        <translation>Certificadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchase Date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Signed By</source>
        <translation>Firmado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seller</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Storage</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GCD Issue</source>
        <translation>Número GCD</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>The comic cannot be edited now.</source>
        <translation>Ahora no se puede editar el cómic.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic was not saved. It is still being edited: click Save to try again.</source>
        <translation>El cómic no se ha guardado. Sigue en edición: pulse Guardar para volver a intentarlo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The comic was saved, but it cannot be shown in its place now.</source>
        <translation>El cómic se ha guardado, pero ahora no se puede mostrar en su lugar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Guardado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The comic was not saved: the %1 box holds a value it cannot take.

%2

Correct it and click Save again.</source>
        <translation>El cómic no se ha guardado: el campo %1 contiene un valor que no admite.

%2

Corríjalo y vuelva a pulsar Guardar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The %1 box</source>
        <translation>El campo %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Discard the new comic?</source>
        <translation>¿Descartar el cómic nuevo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the changes to &quot;%1&quot;?</source>
        <translation>¿Descartar los cambios en &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic was discarded.</source>
        <translation>Se ha descartado el cómic nuevo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; were discarded.</source>
        <translation>Se han descartado los cambios en &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The comic was not deleted.</source>
        <translation>El cómic no se ha eliminado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new comic has not been saved. Save it before closing?</source>
        <translation>El cómic nuevo no se ha guardado. ¿Guardarlo antes de cerrar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes to &quot;%1&quot; have not been saved. Save them before closing?</source>
        <translation>Los cambios en &quot;%1&quot; no se han guardado. ¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: &quot;%2&quot; (yours), &quot;%3&quot; (%4)</source>
        <translation>%1: &quot;%2&quot; (suyo), &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These boxes already hold what you typed:

%1

Put %2&apos;s values in them?</source>
        <translation>Estos campos ya contienen lo que usted escribió:

%1

¿Poner en ellos los valores de %2?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Take %1&apos;s</source>
        <translation>&amp;Usar los de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Conservar los míos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The cover is set when you click Save.</source>
        <translation>La portada se pone al pulsar Guardar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover is taken off when you click Save.</source>
        <translation>La portada se quita al pulsar Guardar.</translation>
    </message>
</context>
<context>
    <name>pulpora::RepairFrm</name>
    <message>
        <location filename="../upkeep/RepairFrm.cpp" line="+11"/>
        <source>Repair Database</source>
        <translation>Reparar base de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click OK when you are ready to Repair the Database.</source>
        <translation>Pulse Aceptar cuando esté listo para reparar la base de datos.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing Comics Database</source>
        <translation>Reparando la base de datos de cómics</translation>
    </message>
</context>
<context>
    <name>pulpora::ResultsFrm</name>
    <message>
        <location filename="../search/ResultsFrm.cpp" line="+33"/>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No comic&apos;s %1 matches &quot;%2&quot;.</source>
        <translation>Ningún cómic coincide con &quot;%2&quot; en %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln comics whose %1 matches &quot;%2&quot;</source>
        <translation>
            <numerusform>%Ln cómic coincide con &quot;%2&quot; en %1</numerusform>
            <numerusform>%Ln cómics coinciden con &quot;%2&quot; en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ScanCommands</name>
    <message>
        <location filename="../main_window/ScanCommands.cpp" line="+39"/>
        <location line="+14"/>
        <source>Read Barcode from Image</source>
        <translation>Leer código de barras de imagen</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Images (*.jpg *.jpeg *.png *.webp);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a picture Pulpora can read. No barcode was read.</source>
        <translation>&quot;%1&quot; no es una imagen que Pulpora pueda leer. No se leyó ningún código de barras.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No comic barcode (UPC-A or EAN-13) was found in &quot;%1&quot;.</source>
        <translation>No se encontró ningún código de barras de cómic (UPC-A o EAN-13) en &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The barcode %1 was read from &quot;%2&quot;: it is saved with the comic when you click Save.</source>
        <translation>Se leyó el código de barras %1 de &quot;%2&quot;: se guarda con el cómic al pulsar Guardar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Barcode on the Cover</source>
        <translation>Código de barras en la portada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cover shows the barcode %1. Fill the empty Barcode box with it?</source>
        <translation>La portada muestra el código de barras %1. ¿Ponerlo en el campo Código de barras, que está vacío?</translation>
    </message>
</context>
<context>
    <name>pulpora::ScanFrm</name>
    <message>
        <location filename="../scan/ScanFrm.cpp" line="+22"/>
        <source>Scan Barcodes</source>
        <translation>Escanear códigos de barras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each comic is filled from the Grand Comics Database where it knows the barcode. %1</source>
        <translation>Cada cómic se rellena con la Grand Comics Database cuando esta conoce el código de barras. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No comic database is in use: each comic gets its barcode and what the add-on says (issue, variant, printing).</source>
        <translation>No se está usando ninguna base de datos de cómics: cada cómic recibe su código de barras y lo que indica la extensión (número, variante, impresión).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Scan:</source>
        <translation>&amp;Escanear:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan a barcode, or type it and press Enter</source>
        <translation>Escanee un código de barras, o escríbalo y pulse Intro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scans</source>
        <translation>Escaneos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use Ca&amp;mera</source>
        <translation>Usar cá&amp;mara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The comic of &quot;%1&quot; was not added: %2</source>
        <translation>No se añadió el cómic de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no add-on: type the issue</source>
        <translation>sin extensión: escriba el número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was added for &quot;%1&quot;.</source>
        <translation>No se añadió nada para &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n comics added in this run.</source>
        <translation>
            <numerusform>%n cómic añadido en esta sesión.</numerusform>
            <numerusform>%n cómics añadidos en esta sesión.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No camera is connected to this computer: scan with a hand scanner, or type the barcode.</source>
        <translation>No hay ninguna cámara conectada a este equipo: escanee con un lector de mano o escriba el código de barras.</translation>
    </message>
</context>
<context>
    <name>pulpora::SearchFrm</name>
    <message>
        <location filename="../search/SearchFrm.cpp" line="+32"/>
        <source>Advanced Search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search &amp;By</source>
        <translation>Buscar &amp;por</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search By</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All &amp;Occurrences Of</source>
        <translation>Buscar todas las &amp;apariciones de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find All Occurrences Of</source>
        <translation>Buscar todas las apariciones de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Wildcards Are Ok)</source>
        <translation>(Se admiten comodines)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find It!</source>
        <translation>¡&amp;Buscar!</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Choose the field to search in: %1.</source>
        <translation>Elija el campo en el que buscar: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a field the search can look in. Choose one of: %2.</source>
        <translation>&quot;%1&quot; no es un campo en el que se pueda buscar. Elija uno de estos: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search could not be run on the collection file &quot;%1&quot;.</source>
        <translation>No se pudo hacer la búsqueda en el archivo de colección &quot;%1&quot;.</translation>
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
        <translation>Números de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cover Date</source>
        <translation>Fecha de portada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owned</source>
        <translation>Tengo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Grade</source>
        <translation>Mejor grado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</source>
        <translation>
            <numerusform>Tiene %1 de %n número; faltan: %2. Las variantes aparecen bajo su número y no se cuentan.</numerusform>
            <numerusform>Tiene %1 de %n números; faltan: %2. Las variantes aparecen bajo su número y no se cuentan.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add to Want List</source>
        <translation>&amp;Añadir a la lista de deseos</translation>
    </message>
</context>
<context>
    <name>pulpora::StatisticsFrm</name>
    <message>
        <location filename="../overview/StatisticsFrm.cpp" line="+68"/>
        <location line="+44"/>
        <location filename="../overview/StatisticsFrm.h" line="+58"/>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <location line="+43"/>
        <location filename="../overview/StatisticsFrm.h" line="+2"/>
        <source>Current value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Paid and current value</source>
        <translation>Pagado y valor actual</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Collection Statistics</source>
        <translation>Estadísticas de la colección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By &amp;Publisher</source>
        <translation>Por &amp;editorial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Condition</source>
        <translation>Por e&amp;stado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By &amp;Decade</source>
        <translation>Por &amp;década</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paid and &amp;Value</source>
        <translation>Pagado y &amp;valor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Guardar gráfico...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Counting the collection...</source>
        <translation>Contando la colección...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The statistics could not be read from the collection file &quot;%1&quot;.

(%2)</source>
        <translation>No se pudieron leer las estadísticas del archivo de colección &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Comics and current value by publisher</source>
        <translation>Cómics y valor actual por editorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by condition grade</source>
        <translation>Cómics y valor actual por grado de conservación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics and current value by decade of issue</source>
        <translation>Cómics y valor actual por década de publicación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paid and current value by publisher</source>
        <translation>Pagado y valor actual por editorial</translation>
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
        <translation>No se pudo guardar el gráfico como &quot;%1&quot;.

(%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comics by publisher</source>
        <translation>Cómics por editorial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comics by condition</source>
        <translation>Cómics por estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comics by decade</source>
        <translation>Cómics por década</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paid and value by publisher</source>
        <translation>Pagado y valor por editorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <location filename="../overview/StatisticsFrm.h" line="-1"/>
        <source>Issues</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cover prices</source>
        <translation>Precios de portada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Near-mint value</source>
        <translation>Valor Near Mint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wanted</source>
        <translation>Deseados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Most to pay for them</source>
        <translation>Máximo a pagar por ellos</translation>
    </message>
</context>
<context>
    <name>pulpora::TransferCommands</name>
    <message>
        <location filename="../main_window/TransferCommands.cpp" line="+19"/>
        <source>Save the comic being edited, or cancel it, before importing.</source>
        <translation>Guarde el cómic que está editando, o cancele la edición, antes de importar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Comics</source>
        <translation>Importar cómics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is still the sample collection. Imported comics would sit among the sample&apos;s, and any with the title and issue of a sample comic would be skipped as already in the collection.

Import into a new, empty collection instead?</source>
        <translation>Esta sigue siendo la colección de ejemplo. Los cómics importados quedarían mezclados con los del ejemplo, y los que tengan el título y número de un cómic de ejemplo se omitirían por estar ya en la colección.

¿Importar en una colección nueva y vacía?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Empty Collection...</source>
        <translation>&amp;Nueva colección vacía...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import into the Sample</source>
        <translation>&amp;Importar en la de ejemplo</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepCommands</name>
    <message>
        <location filename="../main_window/UpkeepCommands.cpp" line="+23"/>
        <source>Compacting the collection</source>
        <translation>Compactar la colección</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repairing the collection</source>
        <translation>Reparar la colección</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>, as a line such as &quot;Issue: FC 259&quot; that an earlier import wrote.

Move it into the Issue as Printed box, with the issue number it reads as? Edit &gt; Undo takes the move back.</source>
        <translation>, en una línea como &quot;Issue: FC 259&quot; que escribió una importación anterior.

¿Pasar ese dato al campo Número impreso, con el número que representa? Edición &gt; Deshacer revierte el cambio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Move to Issue as Printed</source>
        <translation>&amp;Mover a Número impreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Leave in the Notes</source>
        <translation>&amp;Dejar en las Notas</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>%Ln comics of this collection keep their issue as printed in their Notes</source>
        <translation>
            <numerusform>%Ln cómic de esta colección guarda su número impreso en sus Notas</numerusform>
            <numerusform>%Ln cómics de esta colección guardan su número impreso en sus Notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Moved the issues of %Ln comics from their Notes.</source>
        <translation>
            <numerusform>Se movió el número de %Ln cómic desde sus Notas.</numerusform>
            <numerusform>Se movieron los números de %Ln cómics desde sus Notas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The issues were not moved from the Notes; the comics are as they were.</source>
        <translation>Los números no se movieron desde las Notas; los cómics están como estaban.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The collection file &quot;%1&quot; is damaged: a check of its pages found a fault that opening it did not meet. Comics on the damaged pages may not show, and saving near them may fail.

(%2)</source>
        <translation>El archivo de colección &quot;%1&quot; está dañado: una comprobación de sus páginas encontró un fallo que no se detectó al abrirlo. Puede que los cómics de las páginas dañadas no se muestren y que falle el guardado cerca de ellos.

(%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Repair it with File &gt; Repair Database.</source>
        <translation>

Repárelo con Archivo &gt; Reparar base de datos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

Repair it now? Every comic that can still be read is kept.</source>
        <translation>

¿Repararlo ahora? Se conservan todos los cómics que aún se pueden leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Not Now</source>
        <translation>Ahora &amp;no</translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepWindow</name>
    <message>
        <location filename="../upkeep/UpkeepWindow.cpp" line="+51"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListCommands</name>
    <message>
        <location filename="../main_window/WantListCommands.cpp" line="+37"/>
        <location line="+46"/>
        <source>Want List</source>
        <translation>Lista de deseos</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The want list could not be read from the collection file &quot;%1&quot;.</source>
        <translation>No se pudo leer la lista de deseos del archivo de colección &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The comic added is on your want list: %1.

Mark the entry found?</source>
        <translation>El cómic añadido está en su lista de deseos: %1.

¿Marcar la entrada como conseguida?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The comics added fill %n entries of your want list:

%1

Mark them found?</source>
        <translation>
            <numerusform>Los cómics añadidos cubren %n entrada de su lista de deseos:

%1

¿Marcarla como conseguida?</numerusform>
            <numerusform>Los cómics añadidos cubren %n entradas de su lista de deseos:

%1

¿Marcarlas como conseguidas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Marked found on the want list: %n entries.</source>
        <translation>
            <numerusform>Marcada como conseguida en la lista de deseos: %n entrada.</numerusform>
            <numerusform>Marcadas como conseguidas en la lista de deseos: %n entradas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The want list of the collection &quot;%1&quot; could not be marked: %2

The list is as it was.</source>
        <translation>No se pudo marcar la lista de deseos de la colección &quot;%1&quot;: %2

La lista está como estaba.</translation>
    </message>
</context>
<context>
    <name>pulpora::WantListFrm</name>
    <message>
        <location filename="../want_list/WantListFrm.cpp" line="+38"/>
        <location line="+159"/>
        <location line="+32"/>
        <source>Want List</source>
        <translation>Lista de deseos</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>So&amp;rt By:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show &amp;Missing Issues</source>
        <translation>Mostrar números que &amp;faltan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing iss&amp;ues:</source>
        <translation>&amp;Números que faltan:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add All to Want List</source>
        <translation>&amp;Añadir todos a la lista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark &amp;Found</source>
        <translation>Marcar &amp;conseguido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>No issue is missing from &quot;%1&quot; between the first and the last in the collection.</source>
        <translation>No falta ningún número de &quot;%1&quot; entre el primero y el último de la colección.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The missing issues could not be read from the collection &quot;%1&quot;: %2</source>
        <translation>No se pudieron leer los números que faltan de la colección &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The missing issues could not be added to the want list of &quot;%1&quot;: %2

The list is as it was.</source>
        <translation>No se pudieron añadir los números que faltan a la lista de deseos de &quot;%1&quot;: %2

La lista está como estaba.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The entry could not be marked found in the collection &quot;%1&quot;: %2</source>
        <translation>No se pudo marcar la entrada como conseguida en la colección &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
