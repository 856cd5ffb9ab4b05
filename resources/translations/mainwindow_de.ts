<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Steifigkeit</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Eine E-Mail an info@orvalin.example senden, mit Ihrem eigenen E-Mail-Programm</translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Die Website www.orvalin.example besuchen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Tastenkürzel: Leertaste</translation>
    </message>
    <message>
        <source>Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Festkörpergelenk speichern ...</translation>
    </message>
    <message>
        <source>Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Festkörpergelenk laden ...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>kSettings</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Vollständige Hilfe</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Website ...</source>
        <comment>kWebsite</comment>
        <translation>Website ...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>kHelp</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <comment>kFile</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>kLanguage</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Dokument erstellen ...</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Entwurf: </translation>
    </message>
    <message>
        <source>Espagnol</source>
        <comment>kEspagnol</comment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/</source>
        <comment>kWebAddress</comment>
        <translation>https://www.orvalin.example/</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Ein Beispiel laden, um zu sehen, wie es funktioniert</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Only valid if:&#13;0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Gültig, wenn:&#13;0 &lt; h/D &lt; 0.5</translation>
    </message>
    <message>
        <source>CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>CHM-Viewer installiert</translation>
    </message>
    <message>
        <source>Donate ...</source>
        <comment>kDonate</comment>
        <translation>Spenden ...</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/donate</source>
        <comment>kDonateAddress</comment>
        <translation>https://www.orvalin.example/donate</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Sie haben die neueste Version </translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Eine neue Version ist verfügbar. Zur Download-Seite wechseln?</translation>
    </message>
    <message>
        <source>Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>kNever</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>kWeekly</comment>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>kMonthly</comment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Check now</source>
        <comment>kCheckNow</comment>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <source>About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>Über Orvalin...</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Veröffentlichungsdatum: </translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Urheberrecht: </translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Homepage: </translation>
    </message>
</context>
</TS>
