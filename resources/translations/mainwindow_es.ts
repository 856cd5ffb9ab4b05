<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Rigidez</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Enviar un correo a info@orvalin.example con su propio programa de correo</translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Visitar el sitio web www.orvalin.example</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Atajo: barra espaciadora</translation>
    </message>
    <message>
        <source>Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Guardar bisagra flexible ...</translation>
    </message>
    <message>
        <source>Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Cargar bisagra flexible ...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>kSettings</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Ayuda completa</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Website ...</source>
        <comment>kWebsite</comment>
        <translation>Sitio web ...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>kHelp</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File</source>
        <comment>kFile</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>kLanguage</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Deflexión</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Crear documento ...</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Diseño: </translation>
    </message>
    <message>
        <source>Espagnol</source>
        <comment>kEspagnol</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/</source>
        <comment>kWebAddress</comment>
        <translation>https://www.orvalin.example/</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Cargar ejemplo</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Cargar un ejemplo para ver cómo funciona</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Only valid if:&#13;0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Válido solo si:&#13;0 &lt; h/D &lt; 0.5</translation>
    </message>
    <message>
        <source>CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>Visor CHM instalado</translation>
    </message>
    <message>
        <source>Donate ...</source>
        <comment>kDonate</comment>
        <translation>Donar ...</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/donate</source>
        <comment>kDonateAddress</comment>
        <translation>https://www.orvalin.example/donate</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Ya tiene la versión más reciente </translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Hay una nueva versión disponible. ¿Ir a la página de descarga?</translation>
    </message>
    <message>
        <source>Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>kNever</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>kWeekly</comment>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>kMonthly</comment>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>Check now</source>
        <comment>kCheckNow</comment>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>Acerca de Orvalin...</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Versión : </translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Fecha de publicación: </translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Derechos de autor: </translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Página principal: </translation>
    </message>
</context>
</TS>
