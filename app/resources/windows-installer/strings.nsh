; Setup's own texts, in each of its languages; the pages' standard texts come with NSIS's
; Modern UI. makensis -WX refuses a text that a language lacks.

; The installer's components.
LangString SecProgramText ${LANG_ENGLISH} "The Propwright window and propwright-gen, with a shortcut in the Start menu and an entry in Apps & features."
LangString SecProgramText ${LANG_GERMAN} "Das Propwright-Fenster und propwright-gen, mit einer Verknüpfung im Startmenü und einem Eintrag unter „Apps & Features“."
LangString SecProgramText ${LANG_FRENCH} "La fenêtre de Propwright et propwright-gen, avec un raccourci dans le menu Démarrer et une entrée dans « Applications et fonctionnalités »."
LangString SecProgramText ${LANG_SPANISH} "La ventana de Propwright y propwright-gen, con un acceso directo en el menú Inicio y una entrada en «Aplicaciones y características»."
LangString SecProgramText ${LANG_PORTUGUESEBR} "A janela do Propwright e o propwright-gen, com um atalho no menu Iniciar e uma entrada em “Aplicativos e recursos”."
LangString SecProgramText ${LANG_ITALIAN} "La finestra di Propwright e propwright-gen, con un collegamento nel menu Start e una voce in «App e funzionalità»."
LangString SecProgramText ${LANG_RUSSIAN} "Окно Propwright и propwright-gen, ярлык в меню «Пуск» и запись в разделе «Приложения и возможности»."

LangString SecPathName ${LANG_ENGLISH} "Add propwright-gen to the PATH"
LangString SecPathName ${LANG_GERMAN} "propwright-gen zum PATH hinzufügen"
LangString SecPathName ${LANG_FRENCH} "Ajouter propwright-gen au PATH"
LangString SecPathName ${LANG_SPANISH} "Añadir propwright-gen al PATH"
LangString SecPathName ${LANG_PORTUGUESEBR} "Adicionar o propwright-gen ao PATH"
LangString SecPathName ${LANG_ITALIAN} "Aggiungi propwright-gen al PATH"
LangString SecPathName ${LANG_RUSSIAN} "Добавить propwright-gen в PATH"

LangString SecPathText ${LANG_ENGLISH} "Adds the install folder to your PATH, so that propwright-gen runs from any command prompt."
LangString SecPathText ${LANG_GERMAN} "Fügt den Installationsordner zu Ihrem PATH hinzu, damit sich propwright-gen in jeder Eingabeaufforderung aufrufen lässt."
LangString SecPathText ${LANG_FRENCH} "Ajoute le dossier d'installation à votre PATH pour pouvoir lancer propwright-gen depuis n'importe quelle invite de commandes."
LangString SecPathText ${LANG_SPANISH} "Añade la carpeta de instalación a su PATH para poder ejecutar propwright-gen desde cualquier símbolo del sistema."
LangString SecPathText ${LANG_PORTUGUESEBR} "Adiciona a pasta de instalação ao seu PATH para que o propwright-gen possa ser executado em qualquer prompt de comando."
LangString SecPathText ${LANG_ITALIAN} "Aggiunge la cartella di installazione al tuo PATH, così puoi avviare propwright-gen da qualsiasi prompt dei comandi."
LangString SecPathText ${LANG_RUSSIAN} "Добавляет папку установки в вашу переменную PATH, чтобы propwright-gen запускался из любой командной строки."

; Shown in the details when the user's PATH could not be read or written.
LangString PathNotChanged ${LANG_ENGLISH} "Your PATH could not be changed."
LangString PathNotChanged ${LANG_GERMAN} "Ihr PATH konnte nicht geändert werden."
LangString PathNotChanged ${LANG_FRENCH} "Impossible de modifier votre PATH."
LangString PathNotChanged ${LANG_SPANISH} "No se pudo modificar su PATH."
LangString PathNotChanged ${LANG_PORTUGUESEBR} "Não foi possível alterar o seu PATH."
LangString PathNotChanged ${LANG_ITALIAN} "Impossibile modificare il tuo PATH."
LangString PathNotChanged ${LANG_RUSSIAN} "Не удалось изменить PATH."

; The uninstaller's components.
LangString UnSecProgramText ${LANG_ENGLISH} "Removes the programs, their Start menu shortcut and their entry in Apps & features, and takes the install folder out of your PATH if Setup put it there."
LangString UnSecProgramText ${LANG_GERMAN} "Entfernt die Programme, ihre Verknüpfung im Startmenü und ihren Eintrag unter „Apps & Features“ und nimmt den Installationsordner wieder aus Ihrem PATH, falls das Setup ihn dort eingetragen hat."
LangString UnSecProgramText ${LANG_FRENCH} "Supprime les programmes, leur raccourci dans le menu Démarrer et leur entrée dans « Applications et fonctionnalités », et retire le dossier d'installation de votre PATH si l'installation l'y avait ajouté."
LangString UnSecProgramText ${LANG_SPANISH} "Elimina los programas, su acceso directo en el menú Inicio y su entrada en «Aplicaciones y características», y quita la carpeta de instalación de su PATH si el instalador la añadió."
LangString UnSecProgramText ${LANG_PORTUGUESEBR} "Remove os programas, o atalho no menu Iniciar e a entrada em “Aplicativos e recursos”, e tira a pasta de instalação do seu PATH se o instalador a tiver adicionado."
LangString UnSecProgramText ${LANG_ITALIAN} "Rimuove i programmi, il loro collegamento nel menu Start e la loro voce in «App e funzionalità», e toglie la cartella di installazione dal tuo PATH se ce l'aveva aggiunta l'installazione."
LangString UnSecProgramText ${LANG_RUSSIAN} "Удаляет программы, их ярлык в меню «Пуск» и запись в разделе «Приложения и возможности», а также убирает папку установки из PATH, если её туда добавил установщик."

LangString UnSecSettingsName ${LANG_ENGLISH} "Your code style setting"
LangString UnSecSettingsName ${LANG_GERMAN} "Ihre Einstellung für den Codestil"
LangString UnSecSettingsName ${LANG_FRENCH} "Votre réglage de style de code"
LangString UnSecSettingsName ${LANG_SPANISH} "Su ajuste de estilo de código"
LangString UnSecSettingsName ${LANG_PORTUGUESEBR} "Sua configuração de estilo de código"
LangString UnSecSettingsName ${LANG_ITALIAN} "La tua impostazione dello stile del codice"
LangString UnSecSettingsName ${LANG_RUSSIAN} "Ваша настройка стиля кода"

LangString UnSecSettingsText ${LANG_ENGLISH} "Also removes the code style you last chose in Propwright. Left unticked, it is kept for a later install."
LangString UnSecSettingsText ${LANG_GERMAN} "Entfernt auch den Codestil, den Sie zuletzt in Propwright gewählt haben. Ohne Häkchen bleibt er für eine spätere Installation erhalten."
LangString UnSecSettingsText ${LANG_FRENCH} "Supprime aussi le style de code choisi en dernier dans Propwright. Si la case reste décochée, il est conservé pour une installation ultérieure."
LangString UnSecSettingsText ${LANG_SPANISH} "Elimina también el estilo de código que eligió por última vez en Propwright. Si no lo marca, se conserva para una instalación posterior."
LangString UnSecSettingsText ${LANG_PORTUGUESEBR} "Remove também o estilo de código escolhido por último no Propwright. Se esta opção não for marcada, a configuração é mantida para uma instalação futura."
LangString UnSecSettingsText ${LANG_ITALIAN} "Rimuove anche lo stile del codice scelto per ultimo in Propwright. Se non selezioni questa opzione, lo stile viene conservato per un'installazione futura."
LangString UnSecSettingsText ${LANG_RUSSIAN} "Удаляет также стиль кода, выбранный в Propwright последним. Если не отмечать, он сохранится для следующей установки."

; Setup or the uninstaller found a program of Propwright's running where it would change files.
; The buttons are Windows' own Retry and Cancel, named as Windows names them.
LangString ProgramRunning ${LANG_ENGLISH} "Propwright is still running. Close it, then choose Retry.$\r$\n$\r$\nCancel stops here and changes nothing."
LangString ProgramRunning ${LANG_GERMAN} "Propwright wird noch ausgeführt. Schließen Sie es und wählen Sie dann „Wiederholen“.$\r$\n$\r$\n„Abbrechen“ beendet den Vorgang, ohne etwas zu ändern."
LangString ProgramRunning ${LANG_FRENCH} "Propwright est encore en cours d'exécution. Fermez-le, puis choisissez « Réessayer ».$\r$\n$\r$\n« Annuler » arrête ici sans rien modifier."
LangString ProgramRunning ${LANG_SPANISH} "Propwright todavía se está ejecutando. Ciérrelo y elija «Reintentar».$\r$\n$\r$\n«Cancelar» se detiene aquí sin cambiar nada."
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O Propwright ainda está em execução. Feche-o e escolha “Tentar novamente”.$\r$\n$\r$\n“Cancelar” para aqui sem alterar nada."
LangString ProgramRunning ${LANG_ITALIAN} "Propwright è ancora in esecuzione. Chiudilo, quindi scegli «Riprova».$\r$\n$\r$\n«Annulla» si ferma qui senza modificare nulla."
LangString ProgramRunning ${LANG_RUSSIAN} "Propwright ещё работает. Закройте его и нажмите «Повтор».$\r$\n$\r$\n«Отмена» прерывает работу, ничего не меняя."
