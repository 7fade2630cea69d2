<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>Informazioni su Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Scrive i campi, i getter e i setter delle proprietà di un modulo di classe.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 gli autori di Propwright.
Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>Avvisi di &amp;terze parti</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Avvisi di terze parti</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Ripristina giù</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 supera i %2 MB: non è un modulo di classe.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 contiene un byte nullo: non è testo.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 non è stato salvato: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 non è stato salvato: è cambiato da quando è stato aperto. Riaprilo per incapsulare ciò che contiene ora.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 non è stato salvato ed è rimasto com’era: %2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>Impossibile aprire gli appunti: %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>il sistema di finestre non ha accettato il testo</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>un altro programma teneva gli appunti</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>L&apos;elenco è cambiato dall&apos;ultima volta che il suo codice è stato copiato, e va perso alla chiusura della finestra. Copiare il codice prima di chiudere?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Copia e chiudi</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>La proprietà che Modifica ha tolto dall&apos;elenco è solo nei campi di inserimento, non nell&apos;elenco né nel suo codice, finché Crea non la rimette. Va persa alla chiusura della finestra, come l&apos;elenco. Chiudere senza di essa?</translation>
    </message>
</context>
<context>
    <name>CodeStyleMenu</name>
    <message>
        <source>Code Style</source>
        <translation>Stile del codice</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.</source>
        <translation>Scrive il codice delle proprietà dei moduli di classe per un linguaggio della famiglia BASIC,
in una finestra. Gli altri argomenti vanno a Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Provare &apos;%1 --help&apos; per le opzioni.</translation>
    </message>
</context>
<context>
    <name>DrawnFrame</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Riduci a &amp;icona</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>I&amp;ngrandisci</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu della finestra</translation>
    </message>
</context>
<context>
    <name>EncapsulateDialog</name>
    <message>
        <source>Encapsulate Fields</source>
        <translation>Incapsula campi</translation>
    </message>
    <message>
        <source>&amp;Fields:</source>
        <translation>&amp;Campi:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Anteprima:</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Perché i campi non possono essere incapsulati</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 in sola lettura</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Nessun campo scelto: la classe resta invariata.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 riga modificata</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n riga modificata</numerusform>
            <numerusform>%n righe modificate</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>La classe: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 motivo per cui la classe non può essere scritta</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n motivo per cui la classe non può essere scritta</numerusform>
            <numerusform>%n motivi per cui la classe non può essere scritta</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Proprietà:</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>dopo le dichiarazioni</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>alla fine della classe</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Raggruppa i campi in un Private &amp;Type</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Dichiarale con &amp;Use</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Apr&amp;i…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>La classe degli appunti</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>La classe di %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Si salva solo una classe aperta da un file: Copia mette questa negli appunti.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Scrive la classe su %1, conservando il vecchio testo in %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Raggruppa i campi in un Private Type che prende il nome della classe, come Private this; le proprietà usano this.Name.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Solo una classe VBA raggruppa i suoi campi in un Private Type: questa classe è letta come %1.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Rende la dichiarazione di ogni campo Property Name As Type Use $field, che dichiara il campo stesso.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Solo una classe Gambas dichiara le sue proprietà con Use: questa classe è letta come %1.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>Nessuna classe: apri un file di classe, o prima copiane una negli appunti.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 o un doppio clic modifica il nome della proprietà.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Apri una classe</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Moduli di classe (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>&amp;Notifica modifiche</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Ogni setter genera PropertyChanged dopo una modifica, e la classe implementa INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Solo una classe VB.NET notifica qui le sue modifiche: questa classe è letta come %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Testo intero</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>Property %1</source>
        <translation>Proprietà %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>tralasciata: %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non letto: %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>non trasformato in proprietà: %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>letta: %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>Nessun codice di proprietà in questa riga.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>Nessun codice di proprietà in queste %1 righe.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Letto come Windows-1252: il testo non è UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>proprietà %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>procedure %1</translation>
    </message>
    <message>
        <source>fields %1</source>
        <translation>campi %1</translation>
    </message>
    <message>
        <source>constants %1</source>
        <translation>costanti %1</translation>
    </message>
    <message>
        <source>enums %1</source>
        <translation>enumerazioni %1</translation>
    </message>
    <message>
        <source>types %1</source>
        <translation>tipi %1</translation>
    </message>
    <message>
        <source>events %1</source>
        <translation>eventi %1</translation>
    </message>
    <message>
        <source>external procedures %1</source>
        <translation>procedure esterne %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>altre istruzioni %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>istruzioni non lette %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>righe di commento %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>Anche nella classe: %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Proprietà aggiunte: %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Non riprese: %1.</translation>
    </message>
</context>
<context>
    <name>PasteReportDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
</context>
<context>
    <name>PasteReportModel</name>
    <message>
        <source>Where</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; non è un file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>&quot;%1&quot; è troppo grande da incollare (più di 16 MB in tutto).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Il testo è troppo grande da incollare (più di 16 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>&quot;%1&quot; non è un file di testo.</translation>
    </message>
</context>
<context>
    <name>PropertyListMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Incolla proprietà</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Incolla campi come proprietà</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Incolla tutti i campi come proprietà</translation>
    </message>
    <message>
        <source>&amp;Encapsulate Fields…</source>
        <translation>&amp;Incapsula campi…</translation>
    </message>
</context>
<context>
    <name>PropertyListModel</name>
    <message>
        <source>true</source>
        <translation>vero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predef.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notifica</translation>
    </message>
</context>
<context>
    <name>RefusedInput</name>
    <message>
        <source>In the %1 style a property&apos;s name cannot start with &quot;%2&quot;.</source>
        <translation>Nello stile %1 il nome di una proprietà non può iniziare con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>Nello stile %1 un prefisso non può iniziare con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>Lo stile %1 richiede un prefisso: senza, il campo avrebbe il nome della proprietà.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>Nello stile %1 una riga di aiuto non può finire con &quot;%2&quot;: il commento continuerebbe sulla riga di codice successiva.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>Nello stile %1 il nome di una proprietà non può contenere &quot;%2&quot;: un nome contiene solo lettere, cifre e _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>Nello stile %1 un prefisso non può contenere &quot;%2&quot;: è l&apos;inizio del nome del campo.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>Nello stile %1 &quot;%2&quot; è una parola riservata, che non può essere il nome di una proprietà.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>L&apos;elenco ha già una proprietà di nome &quot;%2&quot;: nello stile %1, i nomi che differiscono solo per maiuscole e minuscole sono lo stesso nome.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>Nello stile %1 una proprietà ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>Nello stile %1 una proprietà ha bisogno di un tipo.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>un attributo che il codice riscritto tralascia</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>il suo Get calcola il valore</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>il suo getter calcola il valore</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>il suo setter fa più che salvare il valore</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>il suo Let fa più che salvare il valore</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>il suo Set fa più che salvare il valore</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>il suo Get riceve parametri</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>il suo getter non usa alcun campo della classe</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>il suo getter crea il suo oggetto al primo uso</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>implementa un membro di un&apos;interfaccia</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>il suo setter riceve più del valore</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>il suo campo non è dichiarato nella classe</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>il nome del suo campo non è un prefisso e il suo nome</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>il suo getter e il suo setter usano campi diversi</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>il suo getter e il suo setter hanno tipi diversi</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>il tipo del suo campo non è il suo tipo</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>il suo campo è un array</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>il suo campo è anche di un&apos;altra proprietà</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>ha sia un Let sia un Set, come solo un Variant</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>ha un secondo getter o setter</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>il suo nome non è una sola parola</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>il suo tipo non è una sola parola</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>la sua riga Property nomina una funzione _Read che la classe non ha</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>la sua riga Property nomina una procedura _Write che la classe non ha</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>la sua procedura _Read o _Write non ha una riga Property</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>si trova dentro un #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>una proprietà non contiene un array</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>una costante non ha setter</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>non ha un tipo</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>un campo WithEvents: il campo della proprietà non solleverebbe i suoi eventi</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>un campo Static: il campo della proprietà non sarebbe condiviso</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>dichiarato dentro un #If: il codice scritto starebbe fuori</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>un campo di un Private Type, che una proprietà pubblica non può accettare</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>una proprietà della classe lo usa già</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>la classe ha già un membro con quel nome</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>riscritta come Public</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>riscritta senza Static</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>riscritta per intero, senza Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>un&apos;istruzione fuori da ogni procedura</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>una dichiarazione senza nome</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>una dichiarazione che non si legge come nomi con i loro tipi</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>una parola di accesso o un modificatore prima di un&apos;istruzione che non ne prende</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>un&apos;intestazione di procedura senza nome</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>un Property senza Get, Let o Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>una riga Property senza nome</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>una riga Property che non si legge come [Read|Write] Name[, Synonym] As Type [Use $field]</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>un Enum senza nome</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>un tipo utente senza nome</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>un Event senza nome</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>una procedura esterna senza nome</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>un Implements o Inherits senza classe</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>un Option senza la sua parola</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>un Attribute senza nome</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>una direttiva che non è #If, #ElseIf, #Else, #End If o #Const</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>un End Sub senza il suo Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>un End Function senza la sua Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>un End Property senza il suo Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>un End Procedure senza la sua Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>un End senza la sua procedura</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>un End Enum senza il suo Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>una fine di tipo utente senza la sua intestazione</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>una seconda dichiarazione dello stesso nome</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>la sua proprietà avrebbe il nome di una parola del linguaggio</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>riceve parametri</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>il suo nome è una parola riservata, che il codice riscritto non proteggerebbe</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>non ha corpo: è MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>la classe dichiara il campo che il linguaggio crea per la sua forma implementata automaticamente</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>riscritta senza Shared</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>riscritta senza i suoi modificatori (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>riscritta per intero, con il suo campo, Get e Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>documentazione accanto al suo riepilogo, che il codice riscritto tralascia</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>un End Interface senza il suo Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>un End Event senza il suo Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>un End Operator senza il suo Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>un Namespace, Class, Module, Structure o Interface senza nome</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>un Imports senza spazio dei nomi</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>un Delegate senza Sub o Function e senza nome</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>una Property senza nome</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>una Property che non si legge come Nome[(parametri)] [As Tipo] [= valore] [Implements ...]</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>il suo valore predefinito, un nuovo oggetto del suo tipo, non si rileggerebbe dove il codice lo scrive</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>il suo campo di appoggio avrebbe il nome di una parola del linguaggio</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>creazione</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>cancellazione dell’elenco</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>eliminazione</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>spostamento in su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>spostamento in giù</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>spostamento</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>incollamento delle proprietà</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>incollamento dei campi come proprietà</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Incolla tutti i campi come proprietà</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (doppio clic sul titolo: arrotola/srotola)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefisso</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>nome della proprietà</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>predefinito (stringa tra &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>valore predefinito</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>proprietà</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Codice generato</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>Informazioni su Propwright...</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>&amp;Notifica modifiche</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>Dopo ogni modifica il setter genera PropertyChanged con il nome della proprietà.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>Lo stile %1 non ha eventi: i suoi setter non possono segnalare una modifica.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>In Stile del codice, nel menu del codice generato, scegline uno tra: %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>il campo Predefinito</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>I valori predefiniti di cui lo stile %1 non ha una forma esatta restano come sono: %2.</translation>
    </message>
</context>
</TS>
