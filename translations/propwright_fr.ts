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
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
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
        <source>&quot;%1&quot; is not a UTF-8 text file.</source>
        <translation>« %1 » n&apos;est pas un fichier texte UTF-8.</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Le texte est trop volumineux pour être collé (plus de 16 Mo).</translation>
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
        <source>expected a property&apos;s Subs: help lines, &quot;Sub get&quot; or an empty line</source>
        <translation>attendu : les Subs d&apos;une propriété, des lignes d&apos;aide, &quot;Sub get&quot; ou une ligne vide</translation>
    </message>
    <message>
        <source>not a property&apos;s declaration, Sub or help line</source>
        <translation>ni déclaration, ni Sub, ni ligne d&apos;aide d&apos;une propriété</translation>
    </message>
    <message>
        <source>a Sub that is not a property&apos;s getter or setter</source>
        <translation>un Sub qui n&apos;est ni getter ni setter d&apos;une propriété</translation>
    </message>
    <message>
        <source>a comment with no property&apos;s Sub below it</source>
        <translation>un commentaire sans Sub de propriété en dessous</translation>
    </message>
    <message>
        <source>help lines of a setter that differ from its getter&apos;s</source>
        <translation>lignes d&apos;aide d&apos;un setter différentes de celles de son getter</translation>
    </message>
    <message>
        <source>a second getter or setter for the same property</source>
        <translation>un second getter ou setter pour la même propriété</translation>
    </message>
    <message>
        <source>a second declaration of the same field</source>
        <translation>une seconde déclaration du même champ</translation>
    </message>
    <message>
        <source>a declaration with no Subs below for its property</source>
        <translation>une déclaration sans les Subs de sa propriété en dessous</translation>
    </message>
    <message>
        <source>a property&apos;s Subs with no declaration above</source>
        <translation>les Subs d&apos;une propriété sans déclaration au-dessus</translation>
    </message>
    <message>
        <source>a declaration that no getter or setter uses</source>
        <translation>une déclaration qu&apos;aucun getter ni setter n&apos;utilise</translation>
    </message>
    <message>
        <source>a getter or setter whose field has no declaration</source>
        <translation>un getter ou setter dont le champ n&apos;est pas déclaré</translation>
    </message>
    <message>
        <source>the declaration does not agree with its property&apos;s Subs</source>
        <translation>la déclaration ne correspond pas aux Subs de sa propriété</translation>
    </message>
    <message>
        <source>a setter that does not agree with its property&apos;s getter</source>
        <translation>un setter qui ne correspond pas au getter de sa propriété</translation>
    </message>
    <message>
        <source>a Property line without the functions it names</source>
        <translation>une ligne Property sans les fonctions qu&apos;elle nomme</translation>
    </message>
    <message>
        <source>a property&apos;s function that no Property line names</source>
        <translation>une fonction de propriété qu&apos;aucune ligne Property ne nomme</translation>
    </message>
    <message>
        <source>a default for a field that is not declared</source>
        <translation>une valeur par défaut pour un champ non déclaré</translation>
    </message>
    <message>
        <source>a second default for the same field</source>
        <translation>une seconde valeur par défaut pour le même champ</translation>
    </message>
    <message>
        <source>an array, which a property does not hold</source>
        <translation>un tableau, qu&apos;une propriété ne contient pas</translation>
    </message>
    <message>
        <source>a constant, which has no setter</source>
        <translation>une constante, qui n&apos;a pas de setter</translation>
    </message>
    <message>
        <source>a declaration without &quot;As&quot; and a type</source>
        <translation>une déclaration sans &quot;As&quot; ni type</translation>
    </message>
    <message>
        <source>a field&apos;s name that is not one word</source>
        <translation>un nom de champ qui n&apos;est pas un seul mot</translation>
    </message>
    <message>
        <source>read, but written back as Public</source>
        <translation>lu, mais réécrit en Public</translation>
    </message>
    <message>
        <source>read, but written back as Private</source>
        <translation>lu, mais réécrit en Private</translation>
    </message>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>un attribut que le code réécrit omet</translation>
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
        <source>Properties added: %1. Lines skipped: %2.</source>
        <translation>Propriétés ajoutées : %1. Lignes ignorées : %2.</translation>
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
        <source>Lines read with something left out: %1.</source>
        <translation>Lignes lues dont une partie est omise : %1.</translation>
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
