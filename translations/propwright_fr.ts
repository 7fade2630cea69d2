<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>À propos de Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Écrit les champs, getters et setters des propriétés d&apos;un module de classe.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 les auteurs de Propwright.
Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>&amp;Mentions des tiers</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Mentions des tiers</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 dépasse %2 Mo : ce n’est pas un module de classe.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 contient un octet nul : ce n’est pas du texte.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 n’a pas été enregistré : %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 n’a pas été enregistré : il a changé depuis son ouverture. Ouvrez-le à nouveau pour encapsuler ce qu’il contient maintenant.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 n’a pas été enregistré et reste tel quel : %2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>Impossible d&apos;ouvrir le presse-papiers : %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>le système de fenêtrage n&apos;a pas accepté le texte</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>un autre programme tenait le presse-papiers</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>La liste a changé depuis la dernière copie de son code, et elle disparaît à la fermeture de la fenêtre. Copier le code avant de fermer ?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Copier et fermer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>La propriété que Modifier a retirée de la liste n&apos;est que dans les champs de saisie, ni dans la liste ni dans son code, jusqu&apos;à ce que Créer l&apos;y remette. Elle disparaît à la fermeture de la fenêtre, comme la liste. Fermer sans elle ?</translation>
    </message>
</context>
<context>
    <name>CodeStyleMenu</name>
    <message>
        <source>Code Style</source>
        <translation>Style de code</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.</source>
        <translation>Écrit le code des propriétés de modules de classe pour un langage de la famille BASIC,
dans une fenêtre. Les autres arguments vont à Qt, comme -platform et -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Essayez « %1 --help » pour voir les options.</translation>
    </message>
</context>
<context>
    <name>DrawnFrame</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu de la fenêtre</translation>
    </message>
</context>
<context>
    <name>EncapsulateDialog</name>
    <message>
        <source>Encapsulate Fields</source>
        <translation>Encapsuler les champs</translation>
    </message>
    <message>
        <source>&amp;Fields:</source>
        <translation>&amp;Champs :</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Aperçu :</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Pourquoi les champs ne peuvent pas être encapsulés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 en lecture seule</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Aucun champ choisi : la classe reste inchangée.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 ligne modifiée</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n ligne modifiée</numerusform>
            <numerusform>%n lignes modifiées</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>La classe : %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 raison pour laquelle la classe ne peut pas être écrite</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n raison pour laquelle la classe ne peut pas être écrite</numerusform>
            <numerusform>%n raisons pour lesquelles la classe ne peut pas être écrite</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Propriétés :</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>après les déclarations</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>à la fin de la classe</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Regrouper les champs dans un Private &amp;Type</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Les déclarer avec &amp;Use</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ou&amp;vrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>La classe du presse-papiers</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>La classe de %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Seule une classe ouverte depuis un fichier est enregistrée : Copier met celle-ci dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Écrit la classe sur %1, son ancien texte gardé dans %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Regroupe les champs dans un Private Type nommé d’après la classe, en Private this, les propriétés passant par this.Name.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Seule une classe VBA regroupe ses champs dans un Private Type : cette classe est lue en %1.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Fait de la déclaration de chaque champ Property Name As Type Use $field, qui déclare le champ lui-même.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Seule une classe Gambas déclare ses propriétés avec Use : cette classe est lue en %1.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>Aucune classe : ouvrez un fichier de classe, ou copiez-en d’abord une dans le presse-papiers.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 ou un double-clic modifie le nom de la propriété.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Ouvrir une classe</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Modules de classe (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>&amp;Notifier les changements</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Chaque setter déclenche PropertyChanged après un changement, et la classe implémente INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Seule une classe VB.NET notifie ici ses changements : cette classe est lue en %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Texte entier</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Property %1</source>
        <translation>Propriété %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>laissée de côté : %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non lu : %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>pas changé en propriété : %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>lue : %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>Aucun code de propriété dans cette ligne.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>Aucun code de propriété dans ces %1 lignes.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Lu en Windows-1252 : le texte n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>propriétés %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>procédures %1</translation>
    </message>
    <message>
        <source>fields %1</source>
        <translation>champs %1</translation>
    </message>
    <message>
        <source>constants %1</source>
        <translation>constantes %1</translation>
    </message>
    <message>
        <source>enums %1</source>
        <translation>énumérations %1</translation>
    </message>
    <message>
        <source>types %1</source>
        <translation>types %1</translation>
    </message>
    <message>
        <source>events %1</source>
        <translation>événements %1</translation>
    </message>
    <message>
        <source>external procedures %1</source>
        <translation>procédures externes %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>autres instructions %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>instructions non lues %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>lignes de commentaire %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>Aussi dans la classe : %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Propriétés ajoutées : %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Non reprises : %1.</translation>
    </message>
</context>
<context>
    <name>PasteReportDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>PasteReportModel</name>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>« %1 » n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>« %1 » est trop volumineux pour être collé (plus de 16 Mo au total).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Le texte est trop volumineux pour être collé (plus de 16 Mo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>« %1 » n&apos;est pas un fichier texte.</translation>
    </message>
</context>
<context>
    <name>PropertyListMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Coller des propriétés</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Coller des champs comme propriétés</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Coller tous les champs comme propriétés</translation>
    </message>
    <message>
        <source>&amp;Encapsulate Fields…</source>
        <translation>&amp;Encapsuler les champs…</translation>
    </message>
</context>
<context>
    <name>PropertyListModel</name>
    <message>
        <source>true</source>
        <translation>vrai</translation>
    </message>
    <message>
        <source>false</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notifier</translation>
    </message>
</context>
<context>
    <name>RefusedInput</name>
    <message>
        <source>In the %1 style a property&apos;s name cannot start with &quot;%2&quot;.</source>
        <translation>Dans le style %1, le nom d&apos;une propriété ne peut pas commencer par &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>Dans le style %1, un préfixe ne peut pas commencer par &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>Le style %1 exige un préfixe : sans lui, le champ aurait le nom de la propriété.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>Dans le style %1, une ligne d&apos;aide ne peut pas finir par &quot;%2&quot; : le commentaire continuerait sur la ligne de code suivante.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>Dans le style %1, le nom d&apos;une propriété ne peut pas contenir &quot;%2&quot; : un nom ne contient que des lettres, des chiffres et _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>Dans le style %1, un préfixe ne peut pas contenir &quot;%2&quot; : il est le début du nom du champ.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>Dans le style %1, &quot;%2&quot; est un mot réservé, qui ne peut pas être le nom d&apos;une propriété.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>La liste a déjà une propriété nommée &quot;%2&quot; : dans le style %1, des noms qui ne diffèrent que par la casse sont le même nom.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>Dans le style %1, une propriété a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>Dans le style %1, une propriété a besoin d&apos;un type.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>un attribut que le code réécrit omet</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>son Get calcule sa valeur</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>son getter calcule sa valeur</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>son setter fait plus que stocker la valeur</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>son Let fait plus que stocker la valeur</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>son Set fait plus que stocker la valeur</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>son Get prend des paramètres</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>son getter n&apos;utilise aucun champ de la classe</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>son getter crée son objet à la première utilisation</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>elle implémente un membre d&apos;une interface</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>son setter prend plus que la valeur</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>son champ n&apos;est pas déclaré dans la classe</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>le nom de son champ n&apos;est pas un préfixe suivi de son nom</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>son getter et son setter utilisent des champs différents</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>son getter et son setter ont des types différents</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>le type de son champ n&apos;est pas son type</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>son champ est un tableau</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>son champ est aussi celui d&apos;une autre propriété</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>elle a un Let et un Set, ce que seul un Variant a</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>elle a un deuxième getter ou setter</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>son nom n&apos;est pas un seul mot</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>son type n&apos;est pas un seul mot</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>sa ligne Property nomme une fonction _Read que la classe n&apos;a pas</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>sa ligne Property nomme une procédure _Write que la classe n&apos;a pas</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>sa procédure _Read ou _Write n&apos;a pas de ligne Property</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>elle se trouve dans un #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>une propriété ne contient pas de tableau</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>une constante n&apos;a pas de setter</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>il n&apos;a pas de type</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>un champ WithEvents : le champ de la propriété ne déclencherait pas ses événements</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>un champ Static : le champ de la propriété ne serait pas partagé</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>déclaré dans un #If : le code écrit se trouverait hors de celui-ci</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>un champ d&apos;un Private Type, qu&apos;une propriété publique ne peut pas prendre</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>une propriété de la classe l&apos;utilise déjà</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>la classe a déjà un membre de ce nom</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>réécrite en Public</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>réécrite sans Static</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>réécrite en entier, sans Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>une instruction hors de toute procédure</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>une déclaration sans nom</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>une déclaration qui ne se lit pas comme des noms avec leurs types</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>un mot d&apos;accès ou un modificateur devant une instruction qui n&apos;en prend pas</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>un en-tête de procédure sans nom</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>un Property sans Get, Let ou Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>une ligne Property sans nom</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>une ligne Property qui ne se lit pas comme [Read|Write] Name[, Synonym] As Type [Use $field]</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>un Enum sans nom</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>un type utilisateur sans nom</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>un Event sans nom</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>une procédure externe sans nom</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>un Implements ou Inherits sans classe</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>un Option sans son mot</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>un Attribute sans nom</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>une directive qui n&apos;est ni #If, ni #ElseIf, ni #Else, ni #End If, ni #Const</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>un End Sub sans son Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>un End Function sans sa Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>un End Property sans son Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>un End Procedure sans sa Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>un End sans sa procédure</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>un End Enum sans son Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>une fin de type utilisateur sans son en-tête</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>une deuxième déclaration du même nom</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>sa propriété porterait le nom d&apos;un mot du langage</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>elle prend des paramètres</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>son nom est un mot réservé, que le code réécrit n&apos;échapperait pas</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>elle n&apos;a pas de corps : elle est MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>la classe déclare le champ que le langage crée pour sa forme implémentée automatiquement</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>réécrite sans Shared</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>réécrite sans ses modificateurs (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>réécrite en entier, avec son champ, Get et Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>une documentation à côté de son résumé, que le code réécrit omet</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>un End Interface sans son Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>un End Event sans son Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>un End Operator sans son Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>un Namespace, Class, Module, Structure ou Interface sans nom</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>un Imports sans espace de noms</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>un Delegate sans Sub ou Function et sans nom</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>une Property sans nom</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>une Property qui ne se lit pas comme Nom[(paramètres)] [As Type] [= valeur] [Implements ...]</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>sa valeur par défaut, un nouvel objet de son type, ne se relirait pas là où le code l&apos;écrit</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>son champ sous-jacent porterait le nom d&apos;un mot du langage</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>la création</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>l’effacement de la liste</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>la modification</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>la suppression</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>le déplacement vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>le déplacement vers le bas</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>le déplacement</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>le collage des propriétés</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>le collage des champs comme propriétés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Coller tous les champs comme propriétés</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (double-clic sur le titre : enrouler/dérouler)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>préfixe</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>nom de la propriété</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>défaut (chaîne entre &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>valeur par défaut</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>propriétés</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Code généré</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>À propos de Propwright...</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>&amp;Notifier</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>Après chaque changement, le setter déclenche PropertyChanged avec le nom de la propriété.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>Le style %1 n&apos;a pas d&apos;événements : ses setters ne peuvent signaler aucun changement.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>Sous Style de code, dans le menu du code généré, choisissez l&apos;un de ceux-ci : %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>le champ Défaut</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>Les valeurs par défaut dont le style %1 n&apos;a pas de forme exacte restent telles quelles : %2.</translation>
    </message>
</context>
</TS>
