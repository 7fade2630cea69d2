<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>Acerca de Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Escribe los campos, getters y setters de las propiedades de un módulo de clase.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 los autores de Propwright.
Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>Avisos de &amp;terceros</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Avisos de terceros</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 supera los %2 MB: no es un módulo de clase.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 contiene un byte nulo: no es texto.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 no se guardó: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 no se guardó: ha cambiado desde que se abrió. Ábralo de nuevo para encapsular lo que contiene ahora.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 no se guardó y sigue como estaba: %2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>No se puede abrir el portapapeles: %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>el sistema de ventanas no aceptó el texto</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>otro programa tenía el portapapeles</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>La lista ha cambiado desde la última vez que se copió su código, y se pierde al cerrar la ventana. ¿Copiar el código antes de cerrar?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Copiar y cerrar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>La propiedad que Editar sacó de la lista solo está en los campos de entrada, no en la lista ni en su código, hasta que Crear la vuelva a poner. Se pierde al cerrar la ventana, como la lista. ¿Cerrar sin ella?</translation>
    </message>
</context>
<context>
    <name>CodeStyleMenu</name>
    <message>
        <source>Code Style</source>
        <translation>Estilo de código</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.</source>
        <translation>Escribe el código de las propiedades de módulos de clase para un lenguaje de la familia BASIC,
en una ventana. Los demás argumentos van a Qt, como -platform y -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Pruebe &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
</context>
<context>
    <name>DrawnFrame</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menú de la ventana</translation>
    </message>
</context>
<context>
    <name>EncapsulateDialog</name>
    <message>
        <source>Encapsulate Fields</source>
        <translation>Encapsular campos</translation>
    </message>
    <message>
        <source>&amp;Fields:</source>
        <translation>&amp;Campos:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vista previa:</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Por qué no se pueden encapsular los campos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 de solo lectura</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Ningún campo elegido: la clase queda sin cambios.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 línea cambiada</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n línea cambiada</numerusform>
            <numerusform>%n líneas cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>La clase: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 motivo por el que no se puede escribir la clase</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n motivo por el que no se puede escribir la clase</numerusform>
            <numerusform>%n motivos por los que no se puede escribir la clase</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Propiedades:</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>después de las declaraciones</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>al final de la clase</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Agrupar los campos en un Private &amp;Type</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Declararlas con &amp;Use</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>La clase del portapapeles</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>La clase de %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Solo se guarda una clase abierta desde un archivo: Copiar pone esta en el portapapeles.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Escribe la clase sobre %1 y guarda su texto anterior en %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Agrupa los campos en un Private Type con el nombre de la clase, como Private this, y las propiedades usan this.Name.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Solo una clase VBA agrupa sus campos en un Private Type: esta clase se lee como %1.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Convierte la declaración de cada campo en Property Name As Type Use $field, que declara el propio campo.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Solo una clase Gambas declara sus propiedades con Use: esta clase se lee como %1.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>No hay clase: abra un archivo de clase o copie antes una al portapapeles.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 o un doble clic edita el nombre de la propiedad.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Abrir una clase</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Módulos de clase (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>&amp;Notificar cambios</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Cada setter lanza PropertyChanged tras un cambio, y la clase implementa INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Solo una clase VB.NET notifica aquí sus cambios: esta clase se lee como %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Texto completo</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Property %1</source>
        <translation>Propiedad %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>omitida: %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>no convertido en propiedad: %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>leída: %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>No hay código de propiedades en esta línea.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>No hay código de propiedades en estas %1 líneas.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Leído como Windows-1252: el texto no es UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>propiedades %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>procedimientos %1</translation>
    </message>
    <message>
        <source>fields %1</source>
        <translation>campos %1</translation>
    </message>
    <message>
        <source>constants %1</source>
        <translation>constantes %1</translation>
    </message>
    <message>
        <source>enums %1</source>
        <translation>enumeraciones %1</translation>
    </message>
    <message>
        <source>types %1</source>
        <translation>tipos %1</translation>
    </message>
    <message>
        <source>events %1</source>
        <translation>eventos %1</translation>
    </message>
    <message>
        <source>external procedures %1</source>
        <translation>procedimientos externos %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>otras instrucciones %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>instrucciones no leídas %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>líneas de comentario %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>También en la clase: %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Propiedades añadidas: %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>No tomadas: %1.</translation>
    </message>
</context>
<context>
    <name>PasteReportDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>PasteReportModel</name>
    <message>
        <source>Where</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; no es un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>&quot;%1&quot; es demasiado grande para pegar (más de 16 MB en total).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>El texto es demasiado grande para pegar (más de 16 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>«%1» no es un archivo de texto.</translation>
    </message>
</context>
<context>
    <name>PropertyListMenu</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Pegar propiedades</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Pegar campos como propiedades</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Pegar todos los campos como propiedades</translation>
    </message>
    <message>
        <source>&amp;Encapsulate Fields…</source>
        <translation>&amp;Encapsular campos…</translation>
    </message>
</context>
<context>
    <name>PropertyListModel</name>
    <message>
        <source>true</source>
        <translation>verdadero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notificar</translation>
    </message>
</context>
<context>
    <name>RefusedInput</name>
    <message>
        <source>In the %1 style a property&apos;s name cannot start with &quot;%2&quot;.</source>
        <translation>En el estilo %1 el nombre de una propiedad no puede empezar por &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>En el estilo %1 un prefijo no puede empezar por &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>El estilo %1 necesita un prefijo: sin él, el campo tendría el nombre de la propiedad.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>En el estilo %1 una línea de ayuda no puede terminar en &quot;%2&quot;: el comentario seguiría en la siguiente línea de código.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>En el estilo %1 el nombre de una propiedad no puede contener &quot;%2&quot;: un nombre solo contiene letras, dígitos y _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>En el estilo %1 un prefijo no puede contener &quot;%2&quot;: es el comienzo del nombre del campo.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>En el estilo %1 &quot;%2&quot; es una palabra reservada, que no puede ser el nombre de una propiedad.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>La lista ya tiene una propiedad llamada &quot;%2&quot;: en el estilo %1, los nombres que solo difieren en mayúsculas y minúsculas son el mismo.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>En el estilo %1 una propiedad necesita un nombre.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>En el estilo %1 una propiedad necesita un tipo.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>un atributo que el código reescrito omite</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>su Get calcula su valor</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>su getter calcula su valor</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>su setter hace más que guardar el valor</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>su Let hace más que guardar el valor</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>su Set hace más que guardar el valor</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>su Get recibe parámetros</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>su getter no usa ningún campo de la clase</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>su getter crea su objeto en el primer uso</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>implementa un miembro de una interfaz</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>su setter recibe más que el valor</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>su campo no está declarado en la clase</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>el nombre de su campo no es un prefijo y su nombre</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>su getter y su setter usan campos distintos</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>su getter y su setter tienen tipos distintos</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>el tipo de su campo no es su tipo</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>su campo es un array</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>su campo es también de otra propiedad</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>tiene un Let y un Set, como solo un Variant</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>tiene un segundo getter o setter</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>su nombre no es una sola palabra</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>su tipo no es una sola palabra</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>su línea Property nombra una función _Read que la clase no tiene</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>su línea Property nombra un procedimiento _Write que la clase no tiene</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>su procedimiento _Read o _Write no tiene línea Property</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>está dentro de un #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>una propiedad no contiene un array</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>una constante no tiene setter</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>no tiene tipo</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>un campo WithEvents: el campo de la propiedad no lanzaría sus eventos</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>un campo Static: el campo de la propiedad no sería compartido</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>declarado dentro de un #If: el código escrito quedaría fuera</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>un campo de un Private Type, que una propiedad pública no puede tomar</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>una propiedad de la clase ya lo usa</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>la clase ya tiene un miembro con ese nombre</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>reescrita como Public</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>reescrita sin Static</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>reescrita completa, sin Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>una instrucción fuera de todo procedimiento</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>una declaración sin nombre</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>una declaración que no se lee como nombres con sus tipos</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>una palabra de acceso o un modificador ante una instrucción que no lo admite</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>una cabecera de procedimiento sin nombre</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>un Property sin Get, Let ni Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>una línea Property sin nombre</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>una línea Property que no se lee como [Read|Write] Name[, Synonym] As Type [Use $field]</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>un Enum sin nombre</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>un tipo de usuario sin nombre</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>un Event sin nombre</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>un procedimiento externo sin nombre</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>un Implements o Inherits sin clase</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>un Option sin su palabra</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>un Attribute sin nombre</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>una directiva que no es #If, #ElseIf, #Else, #End If ni #Const</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>un End Sub sin su Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>un End Function sin su Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>un End Property sin su Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>un End Procedure sin su Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>un End sin su procedimiento</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>un End Enum sin su Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>un fin de tipo de usuario sin su cabecera</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>una segunda declaración del mismo nombre</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>su propiedad se llamaría como una palabra del lenguaje</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>recibe parámetros</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>su nombre es una palabra reservada, que el código reescrito no escaparía</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>no tiene cuerpo: es MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>la clase declara el campo que el lenguaje crea para su forma implementada automáticamente</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>reescrita sin Shared</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>reescrita sin sus modificadores (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>reescrita completa, con su campo, Get y Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>documentación junto a su resumen, que el código reescrito omite</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>un End Interface sin su Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>un End Event sin su Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>un End Operator sin su Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>un Namespace, Class, Module, Structure o Interface sin nombre</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>un Imports sin espacio de nombres</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>un Delegate sin Sub o Function y sin nombre</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>una Property sin nombre</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>una Property que no se lee como Nombre[(parámetros)] [As Tipo] [= valor] [Implements ...]</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>su valor predeterminado, un objeto nuevo de su tipo, no se volvería a leer donde el código lo escribe</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>su campo de respaldo se llamaría como una palabra del lenguaje</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>creación</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>borrado de la lista</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>edición</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>eliminación</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>movimiento hacia arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>movimiento hacia abajo</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>movimiento</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>pegado de propiedades</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>pegado de campos como propiedades</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Pegar todos los campos como propiedades</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (doble clic en el título: enrollar/desenrollar)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefijo</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>nombre de la propiedad</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>inicial (string entre &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>valor por defecto</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>propiedades</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Código generado</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>Acerca de Propwright...</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>&amp;Notificar cambios</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>Tras cada cambio, el setter lanza PropertyChanged con el nombre de la propiedad.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>El estilo %1 no tiene eventos: sus setters no pueden avisar de un cambio.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>En Estilo de código, en el menú del código generado, elija uno de estos: %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>el campo Inicial</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>Los valores iniciales que el estilo %1 no puede escribir de forma exacta quedan como están: %2.</translation>
    </message>
</context>
</TS>
