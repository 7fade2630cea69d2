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
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 ist größer als %2 MB: Das ist kein Klassenmodul.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 enthält ein Nullbyte: Das ist kein Text.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 wurde nicht gespeichert: Die Datei hat sich geändert, seit sie geöffnet wurde. Öffnen Sie sie erneut, um zu kapseln, was sie jetzt enthält.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 wurde nicht gespeichert und ist unverändert: %2</translation>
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
    <name>EncapsulateDialog</name>
    <message>
        <source>Encapsulate Fields</source>
        <translation>Felder kapseln</translation>
    </message>
    <message>
        <source>&amp;Fields:</source>
        <translation>&amp;Felder:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Warum die Felder nicht gekapselt werden können</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 schreibgeschützt</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Kein Feld gewählt: Die Klasse bleibt unverändert.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 Zeile geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n Zeile geändert</numerusform>
            <numerusform>%n Zeilen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>Die Klasse: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 Grund, warum die Klasse nicht geschrieben werden kann</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n Grund, warum die Klasse nicht geschrieben werden kann</numerusform>
            <numerusform>%n Gründe, warum die Klasse nicht geschrieben werden kann</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Eigenschaften:</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>nach den Deklarationen</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>am Ende der Klasse</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Felder in einem Private &amp;Type zusammenfassen</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Mit &amp;Use deklarieren</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>Die Klasse aus der Zwischenablage</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>Die Klasse aus %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Nur eine aus einer Datei geöffnete Klasse wird gespeichert: Kopieren legt diese in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Schreibt die Klasse über %1; ihr alter Text bleibt in %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Fasst die Felder in einem Private Type zusammen, der nach der Klasse heißt, als Private this; die Eigenschaften greifen auf this.Name zu.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Nur eine VBA-Klasse fasst ihre Felder in einem Private Type zusammen: Diese Klasse wird als %1 gelesen.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Macht jede Deklaration eines Feldes zu Property Name As Type Use $field, das das Feld selbst deklariert.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Nur eine Gambas-Klasse deklariert ihre Eigenschaften mit Use: Diese Klasse wird als %1 gelesen.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>Keine Klasse: Öffnen Sie eine Klassendatei oder kopieren Sie zuerst eine in die Zwischenablage.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 oder ein Doppelklick bearbeitet den Namen der Eigenschaft.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Klasse öffnen</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Klassenmodule (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>Änderungen &amp;melden</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Jeder Setter löst nach einer Änderung PropertyChanged aus, und die Klasse implementiert INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Nur eine VB.NET-Klasse meldet hier ihre Änderungen: Diese Klasse wird als %1 gelesen.</translation>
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
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Ganzer Text</translation>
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
        <source>Property %1</source>
        <translation>Property %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>keine Property daraus gemacht: %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>gelesen: %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>Kein Property-Code in dieser Zeile.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>Kein Property-Code in diesen %1 Zeilen.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Als Windows-1252 gelesen: Der Text ist kein UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>Properties %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>Prozeduren %1</translation>
    </message>
    <message>
        <source>fields %1</source>
        <translation>Felder %1</translation>
    </message>
    <message>
        <source>constants %1</source>
        <translation>Konstanten %1</translation>
    </message>
    <message>
        <source>enums %1</source>
        <translation>Enums %1</translation>
    </message>
    <message>
        <source>types %1</source>
        <translation>Typen %1</translation>
    </message>
    <message>
        <source>events %1</source>
        <translation>Ereignisse %1</translation>
    </message>
    <message>
        <source>external procedures %1</source>
        <translation>externe Prozeduren %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>andere Anweisungen %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>nicht gelesene Anweisungen %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>Kommentarzeilen %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>Außerdem in der Klasse: %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Properties hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Nicht übernommen: %1.</translation>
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
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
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
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Der Text ist zu groß zum Einfügen (mehr als 16 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>„%1“ ist keine Textdatei.</translation>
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
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Alle Felder als Properties einfügen</translation>
    </message>
    <message>
        <source>&amp;Encapsulate Fields…</source>
        <translation>Felder &amp;kapseln…</translation>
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
        <source>an attribute that the code written back leaves out</source>
        <translation>ein Attribut, das der zurückgeschriebene Code weglässt</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>ihr Get berechnet ihren Wert</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>ihr Getter berechnet ihren Wert</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>ihr Setter tut mehr, als den Wert zu speichern</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>ihr Let tut mehr, als den Wert zu speichern</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>ihr Set tut mehr, als den Wert zu speichern</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>ihr Get nimmt Parameter</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>ihr Getter nutzt kein Feld der Klasse</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>ihr Getter erzeugt ihr Objekt beim ersten Gebrauch</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>sie implementiert ein Mitglied einer Schnittstelle</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>ihr Setter nimmt mehr als den Wert</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>ihr Feld ist in der Klasse nicht deklariert</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>der Name ihres Felds ist nicht ein Präfix und ihr Name</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>ihr Getter und ihr Setter nutzen verschiedene Felder</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>ihr Getter und ihr Setter haben verschiedene Typen</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>der Typ ihres Felds ist nicht ihr Typ</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>ihr Feld ist ein Array</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>ihr Feld gehört auch einer anderen Property</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>sie hat ein Let und ein Set, wie nur ein Variant</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>sie hat einen zweiten Getter oder Setter</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>ihr Name ist nicht ein Wort</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>ihr Typ ist nicht ein Wort</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>ihre Property-Zeile nennt eine _Read-Funktion, die die Klasse nicht hat</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>ihre Property-Zeile nennt eine _Write-Prozedur, die die Klasse nicht hat</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>ihre _Read- oder _Write-Prozedur hat keine Property-Zeile</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>sie steht innerhalb von #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>eine Property nimmt kein Array auf</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>eine Konstante hat keinen Setter</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>es hat keinen Typ</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>ein WithEvents-Feld: Das Feld der Property würde seine Ereignisse nicht auslösen</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>ein Static-Feld: Das Feld der Property wäre nicht gemeinsam</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>innerhalb von #If deklariert: Der geschriebene Code stünde außerhalb</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>ein Feld eines Private Type, den eine öffentliche Property nicht annehmen kann</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>eine Property der Klasse nutzt es schon</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>die Klasse hat schon ein Mitglied dieses Namens</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>als Public zurückgeschrieben</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>nicht als Static zurückgeschrieben</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>vollständig zurückgeschrieben, ohne Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>eine Anweisung außerhalb jeder Prozedur</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>eine Deklaration ohne Namen</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>eine Deklaration, die sich nicht als Namen mit ihren Typen lesen lässt</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>ein Zugriffswort oder Modifizierer vor einer Anweisung, die keinen nimmt</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>ein Prozedurkopf ohne Namen</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>ein Property ohne Get, Let oder Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>eine Property-Zeile ohne Namen</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>eine Property-Zeile, die sich nicht als [Read|Write] Name[, Synonym] As Type [Use $field] lesen lässt</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>ein Enum ohne Namen</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>ein benutzerdefinierter Typ ohne Namen</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>ein Event ohne Namen</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>eine externe Prozedur ohne Namen</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>ein Implements oder Inherits ohne Klasse</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>ein Option ohne sein Wort</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>ein Attribute ohne Namen</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>eine Direktive, die nicht #If, #ElseIf, #Else, #End If oder #Const ist</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>ein End Sub ohne sein Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>ein End Function ohne seine Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>ein End Property ohne sein Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>ein End Procedure ohne seine Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>ein End ohne seine Prozedur</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>ein End Enum ohne sein Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>ein Ende eines benutzerdefinierten Typs ohne seinen Kopf</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>eine zweite Deklaration desselben Namens</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>ihre Property hieße wie ein Wort der Sprache</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>sie nimmt Parameter</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>ihr Name ist ein reserviertes Wort, das der zurückgeschriebene Code nicht maskieren würde</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>sie hat keinen Rumpf: sie ist MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>die Klasse deklariert das Feld, das die Sprache für ihre automatisch implementierte Form anlegt</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>nicht als Shared zurückgeschrieben</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>ohne ihre Modifizierer zurückgeschrieben (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>vollständig zurückgeschrieben, mit ihrem Feld, Get und Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>Dokumentation neben ihrer Zusammenfassung, die der zurückgeschriebene Code weglässt</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>ein End Interface ohne sein Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>ein End Event ohne sein Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>ein End Operator ohne seinen Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>ein Namespace, Class, Module, Structure oder Interface ohne Namen</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>ein Imports ohne Namespace</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>ein Delegate ohne Sub oder Function und Namen</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>eine Property ohne Namen</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>eine Property, die sich nicht als Name[(Parameter)] [As Typ] [= Wert] [Implements ...] lesen lässt</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>ihr Default, ein neues Objekt ihres Typs, ließe sich dort, wo der Code es schreibt, nicht zurücklesen</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>sein Feld hinter der Property hieße wie ein Wort der Sprache</translation>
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
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Alle Felder als Properties einfügen</translation>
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
