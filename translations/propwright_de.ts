<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>Über Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Schreibt die Felder, Getter und Setter der Properties eines Klassenmoduls.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 die Autoren von Propwright.
Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>&amp;Hinweise zu Drittanbietern</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Hinweise zu Drittanbietern</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>Die Zwischenablage lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>das Fenstersystem hat den Text nicht angenommen</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>ein anderes Programm hielt die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>Die Liste hat sich geändert, seit ihr Code zuletzt kopiert wurde, und sie endet, wenn das Fenster geschlossen wird. Den Code vor dem Schließen kopieren?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Kopieren und schließen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>Die Property, die Bearbeiten aus der Liste genommen hat, steht nur in den Eingaben, nicht in der Liste oder ihrem Code, bis Erstellen sie zurücklegt. Sie endet mit dem Schließen des Fensters, wie die Liste. Ohne sie schließen?</translation>
    </message>
</context>
<context>
    <name>CodeStyleMenu</name>
    <message>
        <source>Code Style</source>
        <translation>Codestil</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.</source>
        <translation>Schreibt den Property-Code von Klassenmodulen für eine Sprache der BASIC-Familie,
in einem Fenster. Andere Argumente gehen an Qt, etwa -platform und -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Die Optionen zeigt &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>DrawnFrame</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Fenstermenü</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PasteReportDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>PasteReportModel</name>
    <message>
        <source>Where</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>„%1“ ist zu groß zum Einfügen (mehr als 16 MB insgesamt).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a UTF-8 text file.</source>
        <translation>„%1“ ist keine UTF-8-Textdatei.</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Der Text ist zu groß zum Einfügen (mehr als 16 MB).</translation>
    </message>
</context>
<context>
    <name>PropertyListMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Properties einfügen</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Felder als Properties einfügen</translation>
    </message>
</context>
<context>
    <name>PropertyListModel</name>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Melden</translation>
    </message>
</context>
<context>
    <name>RefusedInput</name>
    <message>
        <source>In the %1 style a property&apos;s name cannot start with &quot;%2&quot;.</source>
        <translation>Im Stil %1 darf der Name einer Property nicht mit &quot;%2&quot; beginnen.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>Im Stil %1 darf ein Präfix nicht mit &quot;%2&quot; beginnen.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>Der Stil %1 braucht ein Präfix: ohne eines hätte das Feld den Namen der Property.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>Im Stil %1 darf eine Hilfezeile nicht auf &quot;%2&quot; enden: der Kommentar ginge über die nächste Codezeile weiter.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>Im Stil %1 darf der Name einer Property &quot;%2&quot; nicht enthalten: ein Name enthält nur Buchstaben, Ziffern und _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>Im Stil %1 darf ein Präfix &quot;%2&quot; nicht enthalten: mit ihm beginnt der Name des Felds.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>Im Stil %1 ist &quot;%2&quot; ein reserviertes Wort und kann nicht der Name einer Property sein.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>Die Liste hat schon eine Property namens &quot;%2&quot;: im Stil %1 sind Namen gleich, die sich nur in der Groß- und Kleinschreibung unterscheiden.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>Im Stil %1 braucht eine Property einen Namen.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>Im Stil %1 braucht eine Property einen Typ.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>expected a property&apos;s Subs: help lines, &quot;Sub get&quot; or an empty line</source>
        <translation>erwartet waren die Subs einer Property: Hilfezeilen, &quot;Sub get&quot; oder eine leere Zeile</translation>
    </message>
    <message>
        <source>not a property&apos;s declaration, Sub or help line</source>
        <translation>weder Deklaration noch Sub noch Hilfezeile einer Property</translation>
    </message>
    <message>
        <source>a Sub that is not a property&apos;s getter or setter</source>
        <translation>ein Sub, das weder Getter noch Setter einer Property ist</translation>
    </message>
    <message>
        <source>a comment with no property&apos;s Sub below it</source>
        <translation>ein Kommentar ohne Sub einer Property darunter</translation>
    </message>
    <message>
        <source>help lines of a setter that differ from its getter&apos;s</source>
        <translation>Hilfezeilen eines Setters, die von denen seines Getters abweichen</translation>
    </message>
    <message>
        <source>a second getter or setter for the same property</source>
        <translation>ein zweiter Getter oder Setter derselben Property</translation>
    </message>
    <message>
        <source>a second declaration of the same field</source>
        <translation>eine zweite Deklaration desselben Felds</translation>
    </message>
    <message>
        <source>a declaration with no Subs below for its property</source>
        <translation>eine Deklaration ohne Subs ihrer Property darunter</translation>
    </message>
    <message>
        <source>a property&apos;s Subs with no declaration above</source>
        <translation>die Subs einer Property ohne Deklaration darüber</translation>
    </message>
    <message>
        <source>a declaration that no getter or setter uses</source>
        <translation>eine Deklaration, die kein Getter oder Setter verwendet</translation>
    </message>
    <message>
        <source>a getter or setter whose field has no declaration</source>
        <translation>ein Getter oder Setter, dessen Feld nicht deklariert ist</translation>
    </message>
    <message>
        <source>the declaration does not agree with its property&apos;s Subs</source>
        <translation>die Deklaration passt nicht zu den Subs ihrer Property</translation>
    </message>
    <message>
        <source>a setter that does not agree with its property&apos;s getter</source>
        <translation>ein Setter, der nicht zum Getter seiner Property passt</translation>
    </message>
    <message>
        <source>a Property line without the functions it names</source>
        <translation>eine Property-Zeile ohne die Funktionen, die sie nennt</translation>
    </message>
    <message>
        <source>a property&apos;s function that no Property line names</source>
        <translation>eine Funktion einer Property, die keine Property-Zeile nennt</translation>
    </message>
    <message>
        <source>a default for a field that is not declared</source>
        <translation>ein Standardwert für ein nicht deklariertes Feld</translation>
    </message>
    <message>
        <source>a second default for the same field</source>
        <translation>ein zweiter Standardwert für dasselbe Feld</translation>
    </message>
    <message>
        <source>an array, which a property does not hold</source>
        <translation>ein Array, das eine Property nicht aufnimmt</translation>
    </message>
    <message>
        <source>a constant, which has no setter</source>
        <translation>eine Konstante, die keinen Setter hat</translation>
    </message>
    <message>
        <source>a declaration without &quot;As&quot; and a type</source>
        <translation>eine Deklaration ohne &quot;As&quot; und Typ</translation>
    </message>
    <message>
        <source>a field&apos;s name that is not one word</source>
        <translation>ein Feldname, der nicht ein Wort ist</translation>
    </message>
    <message>
        <source>read, but written back as Public</source>
        <translation>gelesen, aber als Public zurückgeschrieben</translation>
    </message>
    <message>
        <source>read, but written back as Private</source>
        <translation>gelesen, aber als Private zurückgeschrieben</translation>
    </message>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>ein Attribut, das der zurückgeschriebene Code weglässt</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Properties einfügen</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Felder als Properties einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (Doppelklick auf Titel: auf-/abrollen)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>Property-Name</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>Default (Strings in &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Neue Property</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Erzeugter Code</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>Über Propwright...</translation>
    </message>
    <message>
        <source>Properties added: %1. Lines skipped: %2.</source>
        <translation>Properties hinzugefügt: %1. Zeilen übersprungen: %2.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Lines read with something left out: %1.</source>
        <translation>Gelesene Zeilen, bei denen etwas wegfällt: %1.</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>Änderungen &amp;melden</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>Nach jeder Änderung löst der Setter PropertyChanged mit dem Namen der Property aus.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>Der Stil %1 hat keine Events: seine Setter können keine Änderung melden.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>Wählen Sie unter Codestil im Menü des erzeugten Codes einen dieser Stile: %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>das Default-Feld</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>Defaults, für die der Stil %1 keine genaue Form hat, bleiben, wie sie sind: %2.</translation>
    </message>
</context>
</TS>
