<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Stijfheid</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Kracht</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Stuur een mail naar info@orvalin.example met uw eigen e-mailprogramma</translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Bezoek de website www.orvalin.example</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Sneltoets: spatiebalk</translation>
    </message>
    <message>
        <source>Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Buigscharnier opslaan ...</translation>
    </message>
    <message>
        <source>Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Buigscharnier openen ...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>kSettings</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Volledige help</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Website ...</source>
        <comment>kWebsite</comment>
        <translation>Website ...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>kHelp</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>File</source>
        <comment>kFile</comment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>kLanguage</comment>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Doorbuiging</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Document maken ...</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Ontwerp: </translation>
    </message>
    <message>
        <source>Espagnol</source>
        <comment>kEspagnol</comment>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/</source>
        <comment>kWebAddress</comment>
        <translation>https://www.orvalin.example/</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Laad een voorbeeld om te zien hoe het werkt</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Only valid if:&#13;0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Geldig als:&#13;0 &lt; h/D &lt; 0.5</translation>
    </message>
    <message>
        <source>CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>CHM-viewer geïnstalleerd</translation>
    </message>
    <message>
        <source>Donate ...</source>
        <comment>kDonate</comment>
        <translation>Doneren ...</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/donate</source>
        <comment>kDonateAddress</comment>
        <translation>https://www.orvalin.example/donate</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>U hebt de nieuwste versie </translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Er is een nieuwe versie beschikbaar. Naar de downloadpagina gaan?</translation>
    </message>
    <message>
        <source>Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>Controleren op updates ...</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>kNever</comment>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>kWeekly</comment>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>kMonthly</comment>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Check now</source>
        <comment>kCheckNow</comment>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>Controle op updates</translation>
    </message>
    <message>
        <source>About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>Over Orvalin...</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Versie : </translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Uitgiftedatum: </translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Auteursrecht: </translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Website: </translation>
    </message>
</context>
</TS>
