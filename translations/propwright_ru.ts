<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>О программе Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Пишет поля, геттеры и сеттеры свойств модуля класса.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 авторы Propwright.
Свободное ПО под лицензией MIT.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>&amp;Сторонние компоненты</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Сторонние компоненты</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Свернуть в окно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 больше %2 МБ: это не модуль класса.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 содержит нулевой байт: это не текст.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 не сохранён: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 не сохранён: файл изменился после открытия. Откройте его снова, чтобы инкапсулировать то, что в нём сейчас.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 не сохранён и остался прежним: %2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>Не удаётся открыть буфер обмена: %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>оконная система не приняла текст</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>буфер обмена занят другой программой</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>Список изменился с тех пор, как его код копировали в последний раз, а при закрытии окна он пропадёт. Скопировать код перед закрытием?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Копировать и закрыть</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>Свойство, которое «Изменить» убрало из списка, есть только в полях ввода, а не в списке и не в его коде, пока «Создать» не вернёт его. При закрытии окна оно пропадёт, как и список. Закрыть без него?</translation>
    </message>
</context>
<context>
    <name>CodeStyleMenu</name>
    <message>
        <source>Code Style</source>
        <translation>Стиль кода</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.</source>
        <translation>Пишет код свойств модулей классов для языка семейства BASIC,
в одном окне. Остальные аргументы передаются Qt, например -platform и -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Параметры: «%1 --help».</translation>
    </message>
</context>
<context>
    <name>DrawnFrame</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Р&amp;азвернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Меню окна</translation>
    </message>
</context>
<context>
    <name>EncapsulateDialog</name>
    <message>
        <source>Encapsulate Fields</source>
        <translation>Инкапсуляция полей</translation>
    </message>
    <message>
        <source>&amp;Fields:</source>
        <translation>&amp;Поля:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>П&amp;редпросмотр:</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Почему поля нельзя инкапсулировать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 только для чтения</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Поля не выбраны: класс не изменится.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>Изменена 1 строка</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>Изменена %n строка</numerusform>
            <numerusform>Изменены %n строки</numerusform>
            <numerusform>Изменено %n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>Класс: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 причина, по которой класс нельзя записать</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n причина, по которой класс нельзя записать</numerusform>
            <numerusform>%n причины, по которым класс нельзя записать</numerusform>
            <numerusform>%n причин, по которым класс нельзя записать</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Свойства:</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>после объявлений</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>в конце класса</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Поместить поля в Private &amp;Type</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Объявить через &amp;Use</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>Класс из буфера обмена</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>Класс из %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Сохраняется только класс, открытый из файла: «Копировать» помещает этот класс в буфер обмена.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Записывает класс поверх %1, старый текст сохраняется в %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Помещает поля в один Private Type с именем по классу, как Private this; свойства обращаются к this.Name.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Только класс VBA помещает поля в Private Type: этот класс читается как %1.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Делает объявление каждого поля строкой Property Name As Type Use $field, которая сама объявляет поле.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Только класс Gambas объявляет свойства через Use: этот класс читается как %1.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>Нет класса: откройте файл класса или сначала скопируйте класс в буфер обмена.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 или двойной щелчок изменяет имя свойства.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Открыть класс</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Модули классов (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>&amp;Уведомлять об изменениях</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Каждый сеттер после изменения вызывает PropertyChanged, а класс реализует INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Здесь об изменениях уведомляет только класс VB.NET: этот класс читается как %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Весь текст</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>Property %1</source>
        <translation>Свойство %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>не прочитано: %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>не превращено в свойство: %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>прочитано: %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>В этой строке нет кода свойств.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>В этих строках (%1) нет кода свойств.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Прочитано как Windows-1252: текст не в UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>свойства: %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>процедуры: %1</translation>
    </message>
    <message>
        <source>fields %1</source>
        <translation>поля: %1</translation>
    </message>
    <message>
        <source>constants %1</source>
        <translation>константы: %1</translation>
    </message>
    <message>
        <source>enums %1</source>
        <translation>перечисления: %1</translation>
    </message>
    <message>
        <source>types %1</source>
        <translation>типы: %1</translation>
    </message>
    <message>
        <source>events %1</source>
        <translation>события: %1</translation>
    </message>
    <message>
        <source>external procedures %1</source>
        <translation>внешние процедуры: %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>другие инструкции: %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>непрочитанные инструкции: %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>строки комментариев: %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>Также в классе: %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Добавлено свойств: %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Не взято: %1.</translation>
    </message>
</context>
<context>
    <name>PasteReportDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>PasteReportModel</name>
    <message>
        <source>Where</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» не является файлом.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>«%1» слишком велик для вставки (более 16 МБ в сумме).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>Текст слишком велик для вставки (более 16 МБ).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>«%1» — не текстовый файл.</translation>
    </message>
</context>
<context>
    <name>PropertyListMenu</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Вставить свойства</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Вставить поля как свойства</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Вставить все поля как свойства</translation>
    </message>
    <message>
        <source>&amp;Encapsulate Fields…</source>
        <translation>&amp;Инкапсулировать поля…</translation>
    </message>
</context>
<context>
    <name>PropertyListModel</name>
    <message>
        <source>true</source>
        <translation>да</translation>
    </message>
    <message>
        <source>false</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Умолч.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Уведомл.</translation>
    </message>
</context>
<context>
    <name>RefusedInput</name>
    <message>
        <source>In the %1 style a property&apos;s name cannot start with &quot;%2&quot;.</source>
        <translation>В стиле %1 имя свойства не может начинаться с &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>В стиле %1 префикс не может начинаться с &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>Стилю %1 нужен префикс: без него у поля было бы имя свойства.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>В стиле %1 строка справки не может оканчиваться на &quot;%2&quot;: комментарий продолжился бы на следующей строке кода.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>В стиле %1 имя свойства не может содержать &quot;%2&quot;: имя содержит только буквы, цифры и _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>В стиле %1 префикс не может содержать &quot;%2&quot;: с него начинается имя поля.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>В стиле %1 &quot;%2&quot; — зарезервированное слово, оно не может быть именем свойства.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>В списке уже есть свойство с именем &quot;%2&quot;: в стиле %1 имена, которые отличаются только регистром букв, совпадают.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>В стиле %1 у свойства должно быть имя.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>В стиле %1 у свойства должен быть тип.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>атрибут, который записанный обратно код опускает</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>её Get вычисляет значение</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>её геттер вычисляет значение</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>её сеттер делает больше, чем сохраняет значение</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>её Let делает больше, чем сохраняет значение</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>её Set делает больше, чем сохраняет значение</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>её Get принимает параметры</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>её геттер не использует ни одного поля класса</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>её геттер создаёт объект при первом обращении</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>оно реализует член интерфейса</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>её сеттер принимает больше, чем значение</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>её поле не объявлено в классе</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>имя её поля — не префикс и её имя</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>её геттер и сеттер используют разные поля</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>у её геттера и сеттера разные типы</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>тип её поля — не её тип</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>её поле — массив</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>её поле принадлежит и другому свойству</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>у неё есть и Let, и Set, как бывает только у Variant</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>у неё второй геттер или сеттер</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>её имя — не одно слово</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>её тип — не одно слово</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>её строка Property называет функцию _Read, которой в классе нет</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>её строка Property называет процедуру _Write, которой в классе нет</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>у её процедуры _Read или _Write нет строки Property</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>оно находится внутри #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>свойство не хранит массив</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>у константы нет сеттера</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>у него нет типа</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>поле WithEvents: поле свойства не вызывало бы его события</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>поле Static: поле свойства не было бы общим</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>объявлено внутри #If: записанный код оказался бы снаружи</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>поле типа Private Type, который публичное свойство принять не может</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>его уже использует свойство класса</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>в классе уже есть член с таким именем</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>записано обратно как Public</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>записано обратно без Static</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>записано обратно полностью, без Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>инструкция вне любой процедуры</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>объявление без имени</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>объявление, которое не читается как имена с их типами</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>слово доступа или модификатор перед инструкцией, которая их не принимает</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>заголовок процедуры без имени</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>Property без Get, Let или Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>строка Property без имени</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>строка Property, которая не читается как [Read|Write] Name[, Synonym] As Type [Use $field]</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>Enum без имени</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>пользовательский тип без имени</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>Event без имени</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>внешняя процедура без имени</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>Implements или Inherits без класса</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>Option без своего слова</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>Attribute без имени</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>директива, которая не #If, #ElseIf, #Else, #End If и не #Const</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>End Sub без своего Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>End Function без своей Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>End Property без своего Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>End Procedure без своей Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>End без своей процедуры</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>End Enum без своего Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>конец пользовательского типа без заголовка</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>второе объявление того же имени</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>её свойство называлось бы словом языка</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>оно принимает параметры</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>её имя — зарезервированное слово, которое записанный обратно код не экранировал бы</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>у него нет тела: оно MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>класс объявляет поле, которое язык создаёт для его автоматически реализуемой формы</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>записано обратно без Shared</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>записано обратно без своих модификаторов (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>записано обратно полностью, со своим полем, Get и Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>документация помимо его описания, которую записанный обратно код опускает</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>End Interface без своего Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>End Event без своего Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>End Operator без своего Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>Namespace, Class, Module, Structure или Interface без имени</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>Imports без пространства имён</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>Delegate без Sub или Function и имени</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>Property без имени</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>Property, которое не читается как Имя[(параметры)] [As Тип] [= значение] [Implements ...]</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>её значение по умолчанию, новый объект её типа, не прочиталось бы обратно там, где его пишет код</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>его поле-хранилище называлось бы словом языка</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>создание</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>очистку списка</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>изменение</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>удаление</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>перемещение вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>перемещение вниз</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>перемещение</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>вставку свойств</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>вставку полей как свойств</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Повторить %1</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Вставить все поля как свойства</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (двойной щелчок по заголовку: свернуть/развернуть)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Поверх окон</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Сравнивать</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>имя свойства</translation>
    </message>
    <message>
        <source>type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>help</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>по умолч. (строки в &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>значение по умолчанию</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>свойства</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Созданный код</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>О программе Propwright...</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>&amp;Уведомлять</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>После каждого изменения сеттер вызывает PropertyChanged с именем свойства.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>В стиле %1 нет событий: его сеттеры не могут сообщить об изменении.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>Выберите в меню созданного кода, в пункте «Стиль кода», один из стилей: %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>поле «По умолч.»</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>Значения по умолчанию, у которых нет точной записи в стиле %1, оставлены как есть: %2.</translation>
    </message>
</context>
</TS>
