<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Añadir el nuevo material a la lista.</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Aplicar todos los cambios</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>¿Aplicar todos los cambios?</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Cambiar el material seleccionado con los nuevos valores.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Vaciar la lista actual y cargar la lista de materiales predeterminada.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Vaciar toda la lista.</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Lista predeterminada</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Editar la lista de materiales</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Editar la lista de materiales</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>¿Vaciar toda la lista?</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated<byte value="xd"/>automatically and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Introduzca valores imperiales. Los valores métricos (SI)<byte value="xd"/>se calculan automáticamente y pueden modificarse después.<byte value="xd"/><byte value="xd"/>Los cambios solo se aplican al pulsar<byte value="xd"/>el botón Aplicar.</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically<byte value="xd"/>and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.<byte value="xd"/></source>
        <comment>kTiptextSI</comment>
        <translation>Introduzca valores métricos (SI). Los valores imperiales<byte value="xd"/>se calculan automáticamente y pueden modificarse después.<byte value="xd"/><byte value="xd"/>Los cambios solo se aplican al pulsar<byte value="xd"/>el botón Aplicar.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take<byte value="xd"/>effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>El material se ha añadido a la lista. Los cambios<byte value="xd"/>surten efecto al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>Modified! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>¡Modificado! Los cambios surten efecto<byte value="xd"/>al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Nombre,Código,Módulo de Young [GPa],Tensión estática máxima [MPa],Módulo de Young [ksi],Tensión estática máxima [psi],¡No elimine esta línea!</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum<byte value="xd"/>stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>No se ha añadido ni cambiado nada: el módulo de Young y la tensión<byte value="xd"/>máxima deben ser números iguales o mayores que 0.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>No se ha añadido nada, hay que rellenar todos los campos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Eliminar la línea seleccionada de la lista.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>¡Eliminado! Los cambios surten efecto<byte value="xd"/>al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>Replace the current list<byte value="xd"/>with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>¿Sustituir la lista actual<byte value="xd"/>por la predeterminada?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Seleccione primero un material de la lista<byte value="xd"/>para poder cambiarlo.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Seleccione primero un material de la lista<byte value="xd"/>para poder eliminarlo.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Los cambios se han aplicado.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>El material no se ha añadido, ya está en la lista.</translation>
    </message>
    <message>
        <source>This material is already present in the list or<byte value="xd"/>is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Este material ya está en la lista o<byte value="xd"/>no se ha modificado. La lista no se actualiza.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Consejo</translation>
    </message>
</context>
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.<byte value="xd"/>They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Compruebe la configuración propuesta a continuación.<byte value="xd"/>Puede cambiarla cuando quiera en el menú principal.</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Configuración propuesta</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>The desktop could not open:
%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>El entorno de escritorio no pudo abrir:
%1</translation>
    </message>
</context>
<context>
    <name>MaterialTextField</name>
    <message>
        <source>A name or code cannot hold these characters: %1</source>
        <comment>kCannotHold</comment>
        <translation>Un nombre o código no puede contener estos caracteres: %1</translation>
    </message>
</context>
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <comment>kGerman</comment>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <comment>kEnglish</comment>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Français</source>
        <comment>kFrench</comment>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;Imperial Units</source>
        <comment>kImperialUnits</comment>
        <translation>Unidades i&amp;mperiales</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Propiedades del material</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Tensión máx.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Nederlands</source>
        <comment>kDutch</comment>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>No se ha guardado nada.</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>Ayuda rá&amp;pida</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;SI Units</source>
        <comment>kSIUnits</comment>
        <translation>Unidades &amp;SI</translation>
    </message>
    <message>
        <source>Save Configuration at E&amp;xit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>&amp;Guardar la configuración al salir</translation>
    </message>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, a value that is no usable number, or a character that is not text) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Estas líneas de la lista de materiales no se pueden leer (menos de cuatro campos, un valor que no es un número utilizable o un carácter que no es texto) y no se muestran; el archivo se deja como está:</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Tensión máx.</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>Mód. de Young</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Módulo de Young</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>kYes</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>kNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>kOK</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MySettings</name>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>La configuración no se ha guardado, para que el archivo de configuración ilegible quede tal cual.</translation>
    </message>
    <message>
        <source>The settings file could not be read. %1<byte value="xd"/>Every setting is back at its default.<byte value="xd"/><byte value="xd"/>The file was kept as:<byte value="xd"/>%2</source>
        <comment>kSettingsFileKept</comment>
        <translation>No se pudo leer el archivo de configuración. %1<byte value="xd"/>Toda la configuración vuelve a sus valores predeterminados.<byte value="xd"/><byte value="xd"/>El archivo se ha guardado como:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is not a settings document.</source>
        <comment>kNotASettingsDocument</comment>
        <translation>No es un documento de configuración.</translation>
    </message>
    <message>
        <source>It is nested too deeply.</source>
        <comment>kNestedTooDeeply</comment>
        <translation>Tiene un anidamiento demasiado profundo.</translation>
    </message>
    <message>
        <source>It holds a number out of range.</source>
        <comment>kNumberOutOfRange</comment>
        <translation>Contiene un número fuera de rango.</translation>
    </message>
    <message>
        <source>It holds a NUL character.</source>
        <comment>kHoldsNulCharacter</comment>
        <translation>Contiene un carácter NUL.</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. Every setting is back at its default; the file stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>No se pudo leer ni apartar el archivo de configuración. Toda la configuración vuelve a sus valores predeterminados; el archivo se deja tal cual, y la configuración de esta sesión no se guardará.</translation>
    </message>
</context>
<context>
    <name>NumTextField</name>
    <message>
        <source>Decimal separator: “%1”</source>
        <comment>kDecimalSeparator</comment>
        <translation>Separador decimal: «%1»</translation>
    </message>
</context>
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>¡El módulo de Young es demasiado grande!</translation>
    </message>
</context>
<context>
    <name>OrvalinMain</name>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>Ayuda &amp;completa</translation>
    </message>
    <message>
        <source>&amp;About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>&amp;Acerca de Orvalin...</translation>
    </message>
    <message>
        <source>&amp;CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>&amp;Visor CHM instalado</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>&amp;Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source>&amp;Check now</source>
        <comment>kCheckNow</comment>
        <translation>&amp;Comprobar ahora</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Derechos de autor: </translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Deflexión</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Diseño: </translation>
    </message>
    <message>
        <source>&amp;Donate ...</source>
        <comment>kDonate</comment>
        <translation>&amp;Donar ...</translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <comment>kEspagnol</comment>
        <translation>E&amp;spañol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>kFile</comment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Altura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>kHelp</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Página principal: </translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>kLanguage</comment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Cargar ejemplo</translation>
    </message>
    <message>
        <source>&amp;Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>&amp;Cargar bisagra flexible ...</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Cargar un ejemplo para ver cómo funciona</translation>
    </message>
    <message>
        <source>&amp;Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Crear &amp;documento ...</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <comment>kMonthly</comment>
        <translation>&amp;Mensualmente</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <comment>kNever</comment>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>Only valid if:<byte value="xd"/>0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Válido solo si:<byte value="xd"/>0 &lt; h/D &lt; 0,5</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Fecha de publicación: </translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>&amp;Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>&amp;Guardar bisagra flexible ...</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Enviar un correo a info@orvalin.example con su propio programa de correo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>kSettings</comment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Atajo: barra espaciadora</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Rigidez</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Hay una nueva versión disponible. ¿Ir a la página de descarga?</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>&amp;Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>&amp;Comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Visitar el sitio web www.orvalin.example</translation>
    </message>
    <message>
        <source>&amp;Website ...</source>
        <comment>kWebsite</comment>
        <translation>&amp;Sitio web ...</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <comment>kWeekly</comment>
        <translation>&amp;Semanalmente</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Ya tiene la versión más reciente </translation>
    </message>
    <message>
        <source>https://www.orvalin.example/</source>
        <comment>kWebAddress</comment>
        <translation>https://www.orvalin.example/</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/donate</source>
        <comment>kDonateAddress</comment>
        <translation>https://www.orvalin.example/donate</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>kReportHeading</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>This file is not a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Este archivo no es un archivo de bisagra flexible:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>El valor de %1 en este archivo de bisagra flexible no es válido:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No se ha cargado nada.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Este archivo no se ha podido leer como archivo de bisagra flexible:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2<byte value="xd"/><byte value="xd"/>No se ha cargado nada.</translation>
    </message>
</context>
<context>
    <name>ProjectPictures</name>
    <message>
        <source>A picture file of the program could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>The program goes on without this picture.</source>
        <comment>kPictureUnreadable</comment>
        <translation>No se ha podido leer un archivo de imagen del programa:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo: %2<byte value="xd"/><byte value="xd"/>El programa continúa sin esta imagen.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <comment>kFileMissing</comment>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It holds no picture that can be read.</source>
        <comment>kNotAPicture</comment>
        <translation>El archivo no contiene ninguna imagen legible.</translation>
    </message>
    <message>
        <source>There is no permission to read it.</source>
        <comment>kNoPermission</comment>
        <translation>No hay permiso para leer el archivo.</translation>
    </message>
    <message>
        <source>These picture files of the program could not be read:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program goes on without these pictures.</source>
        <comment>kPicturesUnreadable</comment>
        <translation>No se han podido leer estos archivos de imagen del programa:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El programa continúa sin estas imágenes.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:<byte value="xd"/>   -----------------<byte value="xd"/>1) Select a material from the list or enter the material properties<byte value="xd"/>    (Young&apos;s modulus and max. stress).<byte value="xd"/>2) Enter the dimensions of the flexure hinge and (optionally) the<byte value="xd"/>    deflection dZ.<byte value="xd"/>3) Click the &apos;Calculate&apos; button or the space bar to see the results.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Units:<byte value="xd"/>  ------<byte value="xd"/>- 1 mil = 0.0254 mm<byte value="xd"/>- 1 Lbf = 4.4482216 N<byte value="xd"/>- 1 ksi = 6.894757 MPa<byte value="xd"/>- 1 psi = 0.006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  File menu:<byte value="xd"/>  -----------<byte value="xd"/>- Save Flexure Hinge: Save the dimensions and material of the flexure<byte value="xd"/>   hinge for future use.<byte value="xd"/>- Load Flexure Hinge: Load a previously saved flexure hinge.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Report:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: The flexure hinge and the calculated results<byte value="xd"/>   are copied to the clipboard for subsequent pasting into a document,<byte value="xd"/>   for example.<byte value="xd"/>- Ctrl+D: The same report opens in a window where you can edit it<byte value="xd"/>   and save it as a document.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Settings menu:<byte value="xd"/>  ---------------<byte value="xd"/>- Save Configuration at Exit: Besides the settings, the flexure hinge<byte value="xd"/>   will be saved when exiting Orvalin.<byte value="xd"/>- Select SI Units or Imperial Units.<byte value="xd"/>- Select your preferred language.<byte value="xd"/>- Select how often you want to check for updates.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Material List:<byte value="xd"/>  -------------<byte value="xd"/>- Click on the &apos;Material&apos; button to modify and/or expand the default list.<byte value="xd"/>   In the window that opens is a &apos;Tip&apos; button with a brief explanation of<byte value="xd"/>   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Procedimiento breve:<byte value="xd"/>   --------------------<byte value="xd"/>1) Seleccione un material de la lista o introduzca las propiedades del material<byte value="xd"/>    (módulo de Young y tensión máx.).<byte value="xd"/>2) Introduzca las dimensiones de la bisagra flexible y (opcionalmente) la<byte value="xd"/>    deflexión dZ.<byte value="xd"/>3) Pulse el botón &apos;Calcular&apos; o la barra espaciadora para ver los resultados.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Unidades:<byte value="xd"/>  ---------<byte value="xd"/>- 1 mil = 0,0254 mm<byte value="xd"/>- 1 Lbf = 4,4482216 N<byte value="xd"/>- 1 ksi = 6,894757 MPa<byte value="xd"/>- 1 psi = 0,006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menú Archivo:<byte value="xd"/>  -------------<byte value="xd"/>- Guardar bisagra flexible: guarda las dimensiones y el material de la<byte value="xd"/>   bisagra flexible para usarlos más adelante.<byte value="xd"/>- Cargar bisagra flexible: carga una bisagra flexible guardada antes.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Informe:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: la bisagra flexible y los resultados calculados<byte value="xd"/>   se copian al portapapeles para pegarlos después, por ejemplo,<byte value="xd"/>   en un documento.<byte value="xd"/>- Ctrl+D: el mismo informe se abre en una ventana donde puede<byte value="xd"/>   editarlo y guardarlo como documento.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menú Configuración:<byte value="xd"/>  -------------------<byte value="xd"/>- Guardar la configuración al salir: además de la configuración, también se<byte value="xd"/>   guarda la bisagra flexible al salir de Orvalin.<byte value="xd"/>- Seleccione &apos;Unidades SI&apos; o &apos;Unidades imperiales&apos;.<byte value="xd"/>- Seleccione su idioma preferido.<byte value="xd"/>- Seleccione con qué frecuencia desea comprobar si hay actualizaciones.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Lista de materiales:<byte value="xd"/>  --------------------<byte value="xd"/>- Pulse el botón &apos;Material&apos; para modificar y/o ampliar la lista predeterminada.<byte value="xd"/>   En la ventana que se abre hay un botón &apos;Consejo&apos; con una breve explicación<byte value="xd"/>   de su funcionamiento.</translation>
    </message>
</context>
<context>
    <name>RWfiles</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Abrir una bisagra flexible guardada</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Guardar una bisagra flexible</translation>
    </message>
    <message>
        <source>The file could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2</source>
        <comment>kCouldNotSave</comment>
        <translation>No se pudo guardar el archivo:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo indicado por el sistema: %2</translation>
    </message>
    <message>
        <source>The file could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing will be saved over it.</source>
        <comment>kCouldNotRead</comment>
        <translation>No se pudo leer el archivo:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Motivo indicado por el sistema: %2<byte value="xd"/><byte value="xd"/>Se deja tal como está; no se guardará nada encima.</translation>
    </message>
    <message>
        <source>The file was not saved, because it could not be read and saving would replace what it holds:<byte value="xd"/>%1</source>
        <comment>kNotReplaced</comment>
        <translation>El archivo no se ha guardado, porque no se pudo leer y guardarlo reemplazaría su contenido:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <comment>kNotARegularFile</comment>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1, far more than a flexure hinge file holds.</source>
        <comment>kTooLargeForAHingeFile</comment>
        <translation>Ocupa más de %1, mucho más de lo que contiene un archivo de bisagra flexible.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>kMegabytes</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <comment>kKilobytes</comment>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <comment>kLinkToNothing</comment>
        <translation>Es un enlace a un archivo que no existe.</translation>
    </message>
</context>
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Guardar como documento</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Guardar como documento (.doc, .odt o .rtf)</translation>
    </message>
</context>
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>¿Hay instalado en este ordenador un visor de archivos de ayuda CHM, como kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:
%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>No se encuentra la página de ayuda:
%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>No se pudo comprobar si hay una nueva versión: no se puede acceder al servidor %1. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>No se pudo comprobar si hay una nueva versión: el servidor %1 no dio una respuesta legible. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
</TS>
