<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Propwright</source>
        <translation>Sobre o Propwright</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Writes the backing fields, getters and setters of a class module&apos;s properties.</source>
        <translation>Escreve os campos, getters e setters das propriedades de um módulo de classe.</translation>
    </message>
    <message>
        <source>Copyright 2026 the Propwright authors.
Free software under the MIT License.</source>
        <translation>Copyright 2026 os autores do Propwright.
Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Third-Party &amp;Notices</source>
        <translation>Avisos de &amp;terceiros</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Avisos de terceiros</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ClassFile</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no class module.</source>
        <translation>%1 tem mais de %2 MB: não é um módulo de classe.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 holds a zero byte: it is no text.</source>
        <translation>%1 contém um byte nulo: não é texto.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 não foi salvo: %2</translation>
    </message>
    <message>
        <source>%1 was not saved: it has changed since it was opened. Open it again to encapsulate what it holds now.</source>
        <translation>%1 não foi salvo: ele mudou desde que foi aberto. Abra-o de novo para encapsular o que ele contém agora.</translation>
    </message>
    <message>
        <source>%1 was not saved, and is as it was: %2</source>
        <translation>%1 não foi salvo e continua como estava: %2</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard: %1</source>
        <translation>Não é possível abrir a área de transferência: %1</translation>
    </message>
    <message>
        <source>the window system did not take the text</source>
        <translation>o sistema de janelas não aceitou o texto</translation>
    </message>
    <message>
        <source>another program held the clipboard</source>
        <translation>outro programa estava usando a área de transferência</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>The list has changed since its code was last copied, and it ends when the window closes. Copy the code before closing?</source>
        <translation>A lista mudou desde a última vez que seu código foi copiado, e ela se perde quando a janela fecha. Copiar o código antes de fechar?</translation>
    </message>
    <message>
        <source>&amp;Copy and Close</source>
        <translation>&amp;Copiar e fechar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>The property that Edit took out of the list is in the inputs only, not in the list or its code, until Create puts it back. It ends when the window closes, as the list does. Close without it?</source>
        <translation>A propriedade que Editar tirou da lista está só nos campos de entrada, não na lista nem no seu código, até que Criar a coloque de volta. Ela se perde quando a janela fecha, como a lista. Fechar sem ela?</translation>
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
        <translation>Escreve o código das propriedades de módulos de classe para uma linguagem da família BASIC,
em uma janela. Os demais argumentos vão para o Qt, como -platform e -style.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for its options.</source>
        <translation>Tente &apos;%1 --help&apos; para ver as opções.</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu da janela</translation>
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
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Visualização:</translation>
    </message>
    <message>
        <source>Why the fields cannot be encapsulated</source>
        <translation>Por que os campos não podem ser encapsulados</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Read-only %1</source>
        <translation>%1 somente leitura</translation>
    </message>
    <message>
        <source>No field chosen: the class is unchanged.</source>
        <translation>Nenhum campo escolhido: a classe fica inalterada.</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 linha alterada</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n linha alterada</numerusform>
            <numerusform>%n linhas alteradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The class: %1</source>
        <translation>A classe: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>1 reason the class cannot be written</source>
        <translation>1 motivo pelo qual a classe não pode ser escrita</translation>
    </message>
    <message numerus="yes">
        <source>%n reasons the class cannot be written</source>
        <translation>
            <numerusform>%n motivo pelo qual a classe não pode ser escrita</numerusform>
            <numerusform>%n motivos pelos quais a classe não pode ser escrita</numerusform>
        </translation>
    </message>
    <message>
        <source>Properties &amp;go:</source>
        <translation>&amp;Propriedades:</translation>
    </message>
    <message>
        <source>after the declarations</source>
        <translation>depois das declarações</translation>
    </message>
    <message>
        <source>at the end of the class</source>
        <translation>no fim da classe</translation>
    </message>
    <message>
        <source>&amp;Wrap the fields in a Private Type</source>
        <translation>Agrupar os campos em um Private &amp;Type</translation>
    </message>
    <message>
        <source>Declare them with &amp;Use</source>
        <translation>Declará-las com &amp;Use</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>The clipboard&apos;s class</source>
        <translation>A classe da área de transferência</translation>
    </message>
    <message>
        <source>The class of %1</source>
        <translation>A classe de %1</translation>
    </message>
    <message>
        <source>Only a class opened from a file is saved: Copy puts this one on the clipboard.</source>
        <translation>Só uma classe aberta de um arquivo é salva: Copiar põe esta na área de transferência.</translation>
    </message>
    <message>
        <source>Writes the class over %1, its old text kept in %1~.</source>
        <translation>Grava a classe sobre %1, com o texto antigo guardado em %1~.</translation>
    </message>
    <message>
        <source>Holds the fields in one Private Type named after the class, as Private this, the properties over this.Name.</source>
        <translation>Agrupa os campos em um Private Type com o nome da classe, como Private this, e as propriedades usam this.Name.</translation>
    </message>
    <message>
        <source>Only a VBA class holds its fields in a Private Type: this class is read as %1.</source>
        <translation>Só uma classe VBA agrupa seus campos em um Private Type: esta classe é lida como %1.</translation>
    </message>
    <message>
        <source>Makes each field&apos;s declaration Property Name As Type Use $field, which declares the field itself.</source>
        <translation>Transforma a declaração de cada campo em Property Name As Type Use $field, que declara o próprio campo.</translation>
    </message>
    <message>
        <source>Only a Gambas class declares its properties with Use: this class is read as %1.</source>
        <translation>Só uma classe Gambas declara suas propriedades com Use: esta classe é lida como %1.</translation>
    </message>
    <message>
        <source>No class: open a class file, or copy one to the clipboard first.</source>
        <translation>Nenhuma classe: abra um arquivo de classe ou copie antes uma para a área de transferência.</translation>
    </message>
    <message>
        <source>F2 or a double click edits the property&apos;s name.</source>
        <translation>F2 ou um clique duplo edita o nome da propriedade.</translation>
    </message>
    <message>
        <source>Open a Class</source>
        <translation>Abrir uma classe</translation>
    </message>
    <message>
        <source>Class modules (*.cls *.class *.vb)</source>
        <translation>Módulos de classe (*.cls *.class *.vb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Notify changes</source>
        <translation>&amp;Notificar alterações</translation>
    </message>
    <message>
        <source>Each setter raises PropertyChanged after a change, and the class implements INotifyPropertyChanged.</source>
        <translation>Cada setter dispara PropertyChanged após uma alteração, e a classe implementa INotifyPropertyChanged.</translation>
    </message>
    <message>
        <source>Only a VB.NET class is told of its changes here: this class is read as %1.</source>
        <translation>Só uma classe VB.NET notifica aqui suas alterações: esta classe é lida como %1.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Whole text</source>
        <translation>Texto inteiro</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>Property %1</source>
        <translation>Propriedade %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>deixada de fora: %1</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>não lido: %1</translation>
    </message>
    <message>
        <source>not made a property: %1</source>
        <translation>não transformado em propriedade: %1</translation>
    </message>
    <message>
        <source>read: %1</source>
        <translation>lida: %1</translation>
    </message>
    <message>
        <source>No property code in this line.</source>
        <translation>Nenhum código de propriedade nesta linha.</translation>
    </message>
    <message>
        <source>No property code in these %1 lines.</source>
        <translation>Nenhum código de propriedade nestas %1 linhas.</translation>
    </message>
    <message>
        <source>Read as Windows-1252: the text is not UTF-8.</source>
        <translation>Lido como Windows-1252: o texto não é UTF-8.</translation>
    </message>
    <message>
        <source>properties %1</source>
        <translation>propriedades %1</translation>
    </message>
    <message>
        <source>procedures %1</source>
        <translation>procedimentos %1</translation>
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
        <translation>enumerações %1</translation>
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
        <translation>procedimentos externos %1</translation>
    </message>
    <message>
        <source>other statements %1</source>
        <translation>outras instruções %1</translation>
    </message>
    <message>
        <source>statements not read %1</source>
        <translation>instruções não lidas %1</translation>
    </message>
    <message>
        <source>comment lines %1</source>
        <translation>linhas de comentário %1</translation>
    </message>
    <message>
        <source>Also in the class: %1.</source>
        <translation>Também na classe: %1.</translation>
    </message>
    <message>
        <source>Properties added: %1.</source>
        <translation>Propriedades adicionadas: %1.</translation>
    </message>
    <message>
        <source>Not taken: %1.</source>
        <translation>Não aproveitadas: %1.</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; não é um arquivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to paste (more than 16 MB in all).</source>
        <translation>&quot;%1&quot; é grande demais para colar (mais de 16 MB no total).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The text is too large to paste (more than 16 MB).</source>
        <translation>O texto é grande demais para colar (mais de 16 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file.</source>
        <translation>&quot;%1&quot; não é um arquivo de texto.</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <translation>Colar propriedades</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <translation>Colar campos como propriedades</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <translation>Colar todos os campos como propriedades</translation>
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
        <translation>verdadeiro</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>No estilo %1 o nome de uma propriedade não pode começar com &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot start with &quot;%2&quot;.</source>
        <translation>No estilo %1 um prefixo não pode começar com &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The %1 style needs a prefix: without one, the field would have the property&apos;s name.</source>
        <translation>O estilo %1 precisa de um prefixo: sem ele, o campo teria o nome da propriedade.</translation>
    </message>
    <message>
        <source>In the %1 style a help line cannot end in &quot;%2&quot;: the comment would go on over the next line of code.</source>
        <translation>No estilo %1 uma linha de ajuda não pode terminar em &quot;%2&quot;: o comentário continuaria na próxima linha de código.</translation>
    </message>
    <message>
        <source>In the %1 style a property&apos;s name cannot hold &quot;%2&quot;: a name holds only letters, digits and _.</source>
        <translation>No estilo %1 o nome de uma propriedade não pode conter &quot;%2&quot;: um nome contém só letras, dígitos e _.</translation>
    </message>
    <message>
        <source>In the %1 style a prefix cannot hold &quot;%2&quot;: it is the start of the field&apos;s name.</source>
        <translation>No estilo %1 um prefixo não pode conter &quot;%2&quot;: ele é o início do nome do campo.</translation>
    </message>
    <message>
        <source>In the %1 style &quot;%2&quot; is a reserved word, which cannot be a property&apos;s name.</source>
        <translation>No estilo %1 &quot;%2&quot; é uma palavra reservada, que não pode ser o nome de uma propriedade.</translation>
    </message>
    <message>
        <source>The list has a property named &quot;%2&quot; already: in the %1 style, names that differ only in case are the same.</source>
        <translation>A lista já tem uma propriedade chamada &quot;%2&quot;: no estilo %1, nomes que diferem só em maiúsculas e minúsculas são o mesmo.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a name.</source>
        <translation>No estilo %1 uma propriedade precisa de um nome.</translation>
    </message>
    <message>
        <source>In the %1 style a property needs a type.</source>
        <translation>No estilo %1 uma propriedade precisa de um tipo.</translation>
    </message>
</context>
<context>
    <name>SkipReason</name>
    <message>
        <source>an attribute that the code written back leaves out</source>
        <translation>um atributo que o código reescrito omite</translation>
    </message>
    <message>
        <source>its Get computes its value</source>
        <translation>seu Get calcula seu valor</translation>
    </message>
    <message>
        <source>its getter computes its value</source>
        <translation>seu getter calcula seu valor</translation>
    </message>
    <message>
        <source>its setter does more than store the value</source>
        <translation>seu setter faz mais do que guardar o valor</translation>
    </message>
    <message>
        <source>its Let does more than store the value</source>
        <translation>seu Let faz mais do que guardar o valor</translation>
    </message>
    <message>
        <source>its Set does more than store the value</source>
        <translation>seu Set faz mais do que guardar o valor</translation>
    </message>
    <message>
        <source>its Get takes parameters</source>
        <translation>seu Get recebe parâmetros</translation>
    </message>
    <message>
        <source>its getter uses no field of the class</source>
        <translation>seu getter não usa nenhum campo da classe</translation>
    </message>
    <message>
        <source>its getter creates its object on first use</source>
        <translation>seu getter cria seu objeto no primeiro uso</translation>
    </message>
    <message>
        <source>it implements a member of an interface</source>
        <translation>implementa um membro de uma interface</translation>
    </message>
    <message>
        <source>its setter takes more than the value</source>
        <translation>seu setter recebe mais do que o valor</translation>
    </message>
    <message>
        <source>its field is not declared in the class</source>
        <translation>seu campo não está declarado na classe</translation>
    </message>
    <message>
        <source>its field&apos;s name is not a prefix and its name</source>
        <translation>o nome de seu campo não é um prefixo e seu nome</translation>
    </message>
    <message>
        <source>its getter and setter use different fields</source>
        <translation>seu getter e seu setter usam campos diferentes</translation>
    </message>
    <message>
        <source>its getter and setter have different types</source>
        <translation>seu getter e seu setter têm tipos diferentes</translation>
    </message>
    <message>
        <source>its field&apos;s type is not its type</source>
        <translation>o tipo de seu campo não é o seu tipo</translation>
    </message>
    <message>
        <source>its field is an array</source>
        <translation>seu campo é um array</translation>
    </message>
    <message>
        <source>its field is another property&apos;s too</source>
        <translation>seu campo é também de outra propriedade</translation>
    </message>
    <message>
        <source>it has both a Let and a Set, as only a Variant has</source>
        <translation>tem um Let e um Set, como só um Variant tem</translation>
    </message>
    <message>
        <source>it has a second getter or setter</source>
        <translation>tem um segundo getter ou setter</translation>
    </message>
    <message>
        <source>its name is not one word</source>
        <translation>seu nome não é uma só palavra</translation>
    </message>
    <message>
        <source>its type is not one word</source>
        <translation>seu tipo não é uma só palavra</translation>
    </message>
    <message>
        <source>its Property line names a _Read function that the class does not have</source>
        <translation>sua linha Property cita uma função _Read que a classe não tem</translation>
    </message>
    <message>
        <source>its Property line names a _Write procedure that the class does not have</source>
        <translation>sua linha Property cita um procedimento _Write que a classe não tem</translation>
    </message>
    <message>
        <source>its _Read or _Write procedure has no Property line</source>
        <translation>seu procedimento _Read ou _Write não tem linha Property</translation>
    </message>
    <message>
        <source>it stands inside #If</source>
        <translation>está dentro de um #If</translation>
    </message>
    <message>
        <source>a property does not hold an array</source>
        <translation>uma propriedade não comporta um array</translation>
    </message>
    <message>
        <source>a constant has no setter</source>
        <translation>uma constante não tem setter</translation>
    </message>
    <message>
        <source>it has no type</source>
        <translation>não tem tipo</translation>
    </message>
    <message>
        <source>a WithEvents field: the property&apos;s field would not raise its events</source>
        <translation>um campo WithEvents: o campo da propriedade não dispararia seus eventos</translation>
    </message>
    <message>
        <source>a Static field: the property&apos;s field would not be shared</source>
        <translation>um campo Static: o campo da propriedade não seria compartilhado</translation>
    </message>
    <message>
        <source>declared inside #If: the code written would stand outside it</source>
        <translation>declarado dentro de um #If: o código escrito ficaria fora dele</translation>
    </message>
    <message>
        <source>a field of a Private Type, which a public property cannot take</source>
        <translation>um campo de um Private Type, que uma propriedade pública não pode receber</translation>
    </message>
    <message>
        <source>a property of the class already uses it</source>
        <translation>uma propriedade da classe já o usa</translation>
    </message>
    <message>
        <source>the class already has a member of that name</source>
        <translation>a classe já tem um membro com esse nome</translation>
    </message>
    <message>
        <source>written back as Public</source>
        <translation>reescrita como Public</translation>
    </message>
    <message>
        <source>written back as not Static</source>
        <translation>reescrita sem Static</translation>
    </message>
    <message>
        <source>written back in full, without Use</source>
        <translation>reescrita por inteiro, sem Use</translation>
    </message>
    <message>
        <source>a statement outside any procedure</source>
        <translation>uma instrução fora de qualquer procedimento</translation>
    </message>
    <message>
        <source>a declaration without a name</source>
        <translation>uma declaração sem nome</translation>
    </message>
    <message>
        <source>a declaration that does not read as names with their types</source>
        <translation>uma declaração que não se lê como nomes com seus tipos</translation>
    </message>
    <message>
        <source>an access word or modifier before a statement that takes none</source>
        <translation>uma palavra de acesso ou modificador antes de uma instrução que não o aceita</translation>
    </message>
    <message>
        <source>a procedure&apos;s head without a name</source>
        <translation>um cabeçalho de procedimento sem nome</translation>
    </message>
    <message>
        <source>a Property without Get, Let or Set</source>
        <translation>um Property sem Get, Let ou Set</translation>
    </message>
    <message>
        <source>a Property line without a name</source>
        <translation>uma linha Property sem nome</translation>
    </message>
    <message>
        <source>a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]</source>
        <translation>uma linha Property que não se lê como [Read|Write] Name[, Synonym] As Type [Use $field]</translation>
    </message>
    <message>
        <source>an Enum without a name</source>
        <translation>um Enum sem nome</translation>
    </message>
    <message>
        <source>a user type without a name</source>
        <translation>um tipo de usuário sem nome</translation>
    </message>
    <message>
        <source>an Event without a name</source>
        <translation>um Event sem nome</translation>
    </message>
    <message>
        <source>an external procedure without a name</source>
        <translation>um procedimento externo sem nome</translation>
    </message>
    <message>
        <source>an Implements or Inherits without a class</source>
        <translation>um Implements ou Inherits sem classe</translation>
    </message>
    <message>
        <source>an Option without its word</source>
        <translation>um Option sem sua palavra</translation>
    </message>
    <message>
        <source>an Attribute without a name</source>
        <translation>um Attribute sem nome</translation>
    </message>
    <message>
        <source>a directive that is not #If, #ElseIf, #Else, #End If or #Const</source>
        <translation>uma diretiva que não é #If, #ElseIf, #Else, #End If nem #Const</translation>
    </message>
    <message>
        <source>an End Sub without its Sub</source>
        <translation>um End Sub sem seu Sub</translation>
    </message>
    <message>
        <source>an End Function without its Function</source>
        <translation>um End Function sem sua Function</translation>
    </message>
    <message>
        <source>an End Property without its Property</source>
        <translation>um End Property sem seu Property</translation>
    </message>
    <message>
        <source>an End Procedure without its Procedure</source>
        <translation>um End Procedure sem sua Procedure</translation>
    </message>
    <message>
        <source>an End without its procedure</source>
        <translation>um End sem seu procedimento</translation>
    </message>
    <message>
        <source>an End Enum without its Enum</source>
        <translation>um End Enum sem seu Enum</translation>
    </message>
    <message>
        <source>an End of a user type without its head</source>
        <translation>um fim de tipo de usuário sem seu cabeçalho</translation>
    </message>
    <message>
        <source>a second declaration of the same name</source>
        <translation>uma segunda declaração do mesmo nome</translation>
    </message>
    <message>
        <source>its property would be named by a word of the language</source>
        <translation>sua propriedade teria o nome de uma palavra da linguagem</translation>
    </message>
    <message>
        <source>it takes parameters</source>
        <translation>recebe parâmetros</translation>
    </message>
    <message>
        <source>its name is a reserved word, which the code written back would not escape</source>
        <translation>seu nome é uma palavra reservada, que o código reescrito não escaparia</translation>
    </message>
    <message>
        <source>it has no body: it is MustOverride</source>
        <translation>não tem corpo: é MustOverride</translation>
    </message>
    <message>
        <source>the class declares the field that the language makes for its auto-implemented form</source>
        <translation>a classe declara o campo que a linguagem cria para sua forma implementada automaticamente</translation>
    </message>
    <message>
        <source>written back as not Shared</source>
        <translation>reescrita sem Shared</translation>
    </message>
    <message>
        <source>written back without its modifiers (Overridable, Overrides...)</source>
        <translation>reescrita sem seus modificadores (Overridable, Overrides...)</translation>
    </message>
    <message>
        <source>written back in full, with its field, Get and Set</source>
        <translation>reescrita por inteiro, com seu campo, Get e Set</translation>
    </message>
    <message>
        <source>documentation beside its summary, which the code written back leaves out</source>
        <translation>documentação ao lado de seu resumo, que o código reescrito omite</translation>
    </message>
    <message>
        <source>an End Interface without its Interface</source>
        <translation>um End Interface sem seu Interface</translation>
    </message>
    <message>
        <source>an End Event without its Custom Event</source>
        <translation>um End Event sem seu Custom Event</translation>
    </message>
    <message>
        <source>an End Operator without its Operator</source>
        <translation>um End Operator sem seu Operator</translation>
    </message>
    <message>
        <source>a Namespace, Class, Module, Structure or Interface without a name</source>
        <translation>um Namespace, Class, Module, Structure ou Interface sem nome</translation>
    </message>
    <message>
        <source>an Imports without a namespace</source>
        <translation>um Imports sem namespace</translation>
    </message>
    <message>
        <source>a Delegate without Sub or Function and a name</source>
        <translation>um Delegate sem Sub ou Function e sem nome</translation>
    </message>
    <message>
        <source>a Property without a name</source>
        <translation>uma Property sem nome</translation>
    </message>
    <message>
        <source>a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]</source>
        <translation>uma Property que não se lê como Nome[(parâmetros)] [As Tipo] [= valor] [Implements ...]</translation>
    </message>
    <message>
        <source>its default, a new object of its type, would not read back where the code writes it</source>
        <translation>seu padrão, um novo objeto do seu tipo, não seria relido onde o código o escreve</translation>
    </message>
    <message>
        <source>its backing field would be named by a word of the language</source>
        <translation>seu campo de apoio teria o nome de uma palavra da linguagem</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Create</source>
        <extracomment>The step that Create made, as the Undo and Redo items name it.</extracomment>
        <translation>criação</translation>
    </message>
    <message>
        <source>Erase All</source>
        <extracomment>The step that Erase All made, as the Undo and Redo items name it.</extracomment>
        <translation>limpeza da lista</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>The step that Edit made, as the Undo and Redo items name it.</extracomment>
        <translation>edição</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The step that Delete made, as the Undo and Redo items name it.</extracomment>
        <translation>exclusão</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>The step that Move Up made, as the Undo and Redo items name it.</extracomment>
        <translation>movimento para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>The step that Move Down made, as the Undo and Redo items name it.</extracomment>
        <translation>movimento para baixo</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A row dragged to another place in the list, as the Undo and Redo items name it.</extracomment>
        <translation>movimento</translation>
    </message>
    <message>
        <source>Paste Properties</source>
        <extracomment>The step that Paste Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>colagem de propriedades</translation>
    </message>
    <message>
        <source>Paste Fields as Properties</source>
        <extracomment>The step that Paste Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>colagem de campos como propriedades</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>The Undo item of the list&apos;s menu; %1 is the name of the step it takes back.</extracomment>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>The Redo item of the list&apos;s menu; %1 is the name of the step it does again.</extracomment>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Paste All Fields as Properties</source>
        <extracomment>The step that Paste All Fields as Properties made, as the Undo and Redo items name it.</extracomment>
        <translation>Colar todos os campos como propriedades</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Propwright (dbl click title to roll up/down)</source>
        <translation>Propwright (clique duplo no título: enrolar/desenrolar)</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefixo</translation>
    </message>
    <message>
        <source>Test Changed</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>property name</source>
        <translation>nome da propriedade</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>default (add quotes for string)</source>
        <translation>padrão (string entre &quot;&quot;)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>valor padrão</translation>
    </message>
    <message>
        <source>New Property</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>propriedades</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Código gerado</translation>
    </message>
    <message>
        <source>About Propwright...</source>
        <translation>Sobre o Propwright...</translation>
    </message>
    <message>
        <source>&amp;Notify Changes</source>
        <translation>&amp;Notificar alterações</translation>
    </message>
    <message>
        <source>After each change the setter raises PropertyChanged with the property&apos;s name.</source>
        <translation>Após cada alteração, o setter dispara PropertyChanged com o nome da propriedade.</translation>
    </message>
    <message>
        <source>The %1 style has no events: its setters cannot tell of a change.</source>
        <translation>O estilo %1 não tem eventos: seus setters não podem avisar de uma alteração.</translation>
    </message>
    <message>
        <source>Under Code Style in the code pane&apos;s menu, choose one of: %1.</source>
        <translation>Em Estilo de código, no menu do código gerado, escolha um destes: %1.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language: Deutsch, Français.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>UntranslatedDefaults</name>
    <message>
        <source>the Default box</source>
        <translation>o campo Padrão</translation>
    </message>
    <message>
        <source>Defaults that the %1 style has no exact form of stay as they stand: %2.</source>
        <translation>Os valores padrão que o estilo %1 não consegue escrever de forma exata ficam como estão: %2.</translation>
    </message>
</context>
</TS>
