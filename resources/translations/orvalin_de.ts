<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Das neue Material der Liste hinzufügen.</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Alle Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Alle Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Das ausgewählte Material mit den neuen Werten ändern.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Die aktuelle Liste leeren und die Standard-Materialliste laden.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Die ganze Liste leeren.</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Standardliste</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Materialliste bearbeiten</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Materialliste bearbeiten</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>Die ganze Liste leeren?</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated<byte value="xd"/>automatically and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Geben Sie imperiale Werte ein. Metrische (SI) Werte werden<byte value="xd"/>automatisch berechnet und lassen sich danach ändern.<byte value="xd"/><byte value="xd"/>Änderungen werden erst nach einem Klick<byte value="xd"/>auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically<byte value="xd"/>and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.<byte value="xd"/></source>
        <comment>kTiptextSI</comment>
        <translation>Geben Sie metrische (SI) Werte ein. Imperiale Werte werden<byte value="xd"/>automatisch berechnet und lassen sich danach ändern.<byte value="xd"/><byte value="xd"/>Änderungen werden erst nach einem Klick<byte value="xd"/>auf Übernehmen wirksam.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take<byte value="xd"/>effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Das Material wurde der Liste hinzugefügt. Änderungen<byte value="xd"/>werden erst nach einem Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Modified! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Geändert! Änderungen werden nach einem<byte value="xd"/>Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Name,Code,Elastizitätsmodul [GPa],Maximale statische Spannung [MPa],Elastizitätsmodul [ksi],Maximale statische Spannung [psi],Diese Zeile nicht entfernen!</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum<byte value="xd"/>stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Nichts hinzugefügt oder geändert: Elastizitätsmodul und maximale<byte value="xd"/>Spannung müssen Zahlen von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Nichts hinzugefügt, alle Felder müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Die ausgewählte Zeile aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Entfernt! Änderungen werden nach einem<byte value="xd"/>Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Replace the current list<byte value="xd"/>with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>Die aktuelle Liste durch<byte value="xd"/>die Standardliste ersetzen?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Wählen Sie zuerst ein Material in der Liste aus,<byte value="xd"/>um es zu ändern.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Wählen Sie zuerst ein Material in der Liste aus,<byte value="xd"/>um es zu entfernen.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Die Änderungen wurden übernommen.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Das Material wurde nicht hinzugefügt, es steht bereits in der Liste.</translation>
    </message>
    <message>
        <source>This material is already present in the list or<byte value="xd"/>is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Dieses Material steht bereits in der Liste oder<byte value="xd"/>wurde nicht geändert. Die Liste bleibt unverändert.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Einstellungen beim ersten Start</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.<byte value="xd"/>They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Bitte prüfen Sie die vorgeschlagenen Einstellungen.<byte value="xd"/>Sie lassen sich jederzeit im Hauptmenü ändern.</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Vorgeschlagene Einstellungen</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>The desktop could not open:
%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>Die Desktop-Umgebung konnte dies nicht öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>MaterialTextField</name>
    <message>
        <source>A name or code cannot hold these characters: %1</source>
        <comment>kCannotHold</comment>
        <translation>Ein Name oder Code darf diese Zeichen nicht enthalten: %1</translation>
    </message>
</context>
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <comment>kGerman</comment>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Bearbeiten</translation>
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
        <translation>&amp;Imperiale Einheiten</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Max. Spannung</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Nederlands</source>
        <comment>kDutch</comment>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Nichts gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;SI Units</source>
        <comment>kSIUnits</comment>
        <translation>&amp;SI-Einheiten</translation>
    </message>
    <message>
        <source>Save Configuration at E&amp;xit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>&amp;Konfiguration beim Beenden speichern</translation>
    </message>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, a value that is no usable number, or a character that is not text) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Diese Zeilen der Materialliste können nicht gelesen werden (weniger als vier Felder, ein Wert, der keine brauchbare Zahl ist, oder ein Zeichen, das kein Text ist) und werden nicht angezeigt; die Datei bleibt unverändert:</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Max. Spannung</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>E-Modul</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Elastizitätsmodul</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>kYes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>kNo</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>kOK</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MySettings</name>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>Die Einstellungen wurden nicht gespeichert, damit die unlesbare Einstellungsdatei unverändert bleibt.</translation>
    </message>
    <message>
        <source>The settings file could not be read. %1<byte value="xd"/>Every setting is back at its default.<byte value="xd"/><byte value="xd"/>The file was kept as:<byte value="xd"/>%2</source>
        <comment>kSettingsFileKept</comment>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden. %1<byte value="xd"/>Alle Einstellungen sind auf ihre Standardwerte zurückgesetzt.<byte value="xd"/><byte value="xd"/>Die Datei wurde aufbewahrt als:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is not a settings document.</source>
        <comment>kNotASettingsDocument</comment>
        <translation>Sie ist kein Einstellungsdokument.</translation>
    </message>
    <message>
        <source>It is nested too deeply.</source>
        <comment>kNestedTooDeeply</comment>
        <translation>Sie ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>It holds a number out of range.</source>
        <comment>kNumberOutOfRange</comment>
        <translation>Sie enthält eine Zahl außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>It holds a NUL character.</source>
        <comment>kHoldsNulCharacter</comment>
        <translation>Sie enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. Every setting is back at its default; the file stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Die Einstellungsdatei konnte weder gelesen noch beiseitegelegt werden. Alle Einstellungen sind auf ihre Standardwerte zurückgesetzt; die Datei bleibt unverändert, und die Einstellungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>NumTextField</name>
    <message>
        <source>Decimal separator: “%1”</source>
        <comment>kDecimalSeparator</comment>
        <translation>Dezimaltrennzeichen: »%1«</translation>
    </message>
</context>
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>Der Elastizitätsmodul ist zu groß!</translation>
    </message>
</context>
<context>
    <name>OrvalinMain</name>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Vollständige Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>Ü&amp;ber Orvalin...</translation>
    </message>
    <message>
        <source>&amp;CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>&amp;CHM-Viewer installiert</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>&amp;Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;Check now</source>
        <comment>kCheckNow</comment>
        <translation>&amp;Jetzt prüfen</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Urheberrecht: </translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Entwurf: </translation>
    </message>
    <message>
        <source>&amp;Donate ...</source>
        <comment>kDonate</comment>
        <translation>&amp;Spenden ...</translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <comment>kEspagnol</comment>
        <translation>E&amp;spañol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>kFile</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>kHelp</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Homepage: </translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>kLanguage</comment>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>&amp;Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Festkörpergelenk &amp;laden ...</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Ein Beispiel laden, um zu sehen, wie es funktioniert</translation>
    </message>
    <message>
        <source>&amp;Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>&amp;Dokument erstellen ...</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <comment>kMonthly</comment>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <comment>kNever</comment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Only valid if:<byte value="xd"/>0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Nur gültig für:<byte value="xd"/>0 &lt; h/D &lt; 0,5</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Veröffentlichungsdatum: </translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>&amp;Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Festkörpergelenk &amp;speichern ...</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Eine E-Mail an info@orvalin.example senden, mit Ihrem eigenen E-Mail-Programm</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>kSettings</comment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Tastenkürzel: Leertaste</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Steifigkeit</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Eine neue Version ist verfügbar. Zur Download-Seite wechseln?</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>&amp;Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>&amp;Update-Prüfung</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Die Website www.orvalin.example besuchen</translation>
    </message>
    <message>
        <source>&amp;Website ...</source>
        <comment>kWebsite</comment>
        <translation>&amp;Website ...</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <comment>kWeekly</comment>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Sie haben die neueste Version </translation>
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
        <translation>Diese Datei ist keine Festkörpergelenk-Datei:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>Der Wert von %1 in dieser Festkörpergelenk-Datei ist ungültig:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Diese Datei konnte nicht als Festkörpergelenk-Datei gelesen werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund: %2<byte value="xd"/><byte value="xd"/>Es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>ProjectPictures</name>
    <message>
        <source>A picture file of the program could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>The program goes on without this picture.</source>
        <comment>kPictureUnreadable</comment>
        <translation>Eine Bilddatei des Programms konnte nicht gelesen werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund: %2<byte value="xd"/><byte value="xd"/>Das Programm läuft ohne dieses Bild weiter.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <comment>kFileMissing</comment>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>It holds no picture that can be read.</source>
        <comment>kNotAPicture</comment>
        <translation>Die Datei enthält kein lesbares Bild.</translation>
    </message>
    <message>
        <source>There is no permission to read it.</source>
        <comment>kNoPermission</comment>
        <translation>Es fehlt die Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>These picture files of the program could not be read:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program goes on without these pictures.</source>
        <comment>kPicturesUnreadable</comment>
        <translation>Diese Bilddateien des Programms konnten nicht gelesen werden:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Das Programm läuft ohne diese Bilder weiter.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:<byte value="xd"/>   -----------------<byte value="xd"/>1) Select a material from the list or enter the material properties<byte value="xd"/>    (Young&apos;s modulus and max. stress).<byte value="xd"/>2) Enter the dimensions of the flexure hinge and (optionally) the<byte value="xd"/>    deflection dZ.<byte value="xd"/>3) Click the &apos;Calculate&apos; button or the space bar to see the results.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Units:<byte value="xd"/>  ------<byte value="xd"/>- 1 mil = 0.0254 mm<byte value="xd"/>- 1 Lbf = 4.4482216 N<byte value="xd"/>- 1 ksi = 6.894757 MPa<byte value="xd"/>- 1 psi = 0.006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  File menu:<byte value="xd"/>  -----------<byte value="xd"/>- Save Flexure Hinge: Save the dimensions and material of the flexure<byte value="xd"/>   hinge for future use.<byte value="xd"/>- Load Flexure Hinge: Load a previously saved flexure hinge.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Report:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: The flexure hinge and the calculated results<byte value="xd"/>   are copied to the clipboard for subsequent pasting into a document,<byte value="xd"/>   for example.<byte value="xd"/>- Ctrl+D: The same report opens in a window where you can edit it<byte value="xd"/>   and save it as a document.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Settings menu:<byte value="xd"/>  ---------------<byte value="xd"/>- Save Configuration at Exit: Besides the settings, the flexure hinge<byte value="xd"/>   will be saved when exiting Orvalin.<byte value="xd"/>- Select SI Units or Imperial Units.<byte value="xd"/>- Select your preferred language.<byte value="xd"/>- Select how often you want to check for updates.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Material List:<byte value="xd"/>  -------------<byte value="xd"/>- Click on the &apos;Material&apos; button to modify and/or expand the default list.<byte value="xd"/>   In the window that opens is a &apos;Tip&apos; button with a brief explanation of<byte value="xd"/>   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Kurzanleitung:<byte value="xd"/>   --------------<byte value="xd"/>1) Wählen Sie ein Material aus der Liste oder geben Sie die Materialeigenschaften ein<byte value="xd"/>    (Elastizitätsmodul und max. Spannung).<byte value="xd"/>2) Geben Sie die Maße des Festkörpergelenks und (wahlweise) die<byte value="xd"/>    Auslenkung dZ ein.<byte value="xd"/>3) Klicken Sie auf &apos;Berechnen&apos; oder drücken Sie die Leertaste, um die Ergebnisse zu sehen.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Einheiten:<byte value="xd"/>  ----------<byte value="xd"/>- 1 mil = 0,0254 mm<byte value="xd"/>- 1 Lbf = 4,4482216 N<byte value="xd"/>- 1 ksi = 6,894757 MPa<byte value="xd"/>- 1 psi = 0,006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menü Datei:<byte value="xd"/>  -----------<byte value="xd"/>- Festkörpergelenk speichern: Speichert die Maße und das Material des<byte value="xd"/>   Festkörpergelenks zur späteren Verwendung.<byte value="xd"/>- Festkörpergelenk laden: Lädt ein zuvor gespeichertes Festkörpergelenk.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Bericht:<byte value="xd"/>  --------<byte value="xd"/>- Strg+C: Das Festkörpergelenk und die berechneten Ergebnisse<byte value="xd"/>   werden in die Zwischenablage kopiert, um sie zum Beispiel<byte value="xd"/>   in ein Dokument einzufügen.<byte value="xd"/>- Strg+D: Derselbe Bericht öffnet sich in einem Fenster, in dem Sie ihn<byte value="xd"/>   bearbeiten und als Dokument speichern können.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menü Einstellungen:<byte value="xd"/>  -------------------<byte value="xd"/>- Konfiguration beim Beenden speichern: Außer den Einstellungen wird auch<byte value="xd"/>   das Festkörpergelenk beim Beenden von Orvalin gespeichert.<byte value="xd"/>- Wählen Sie &apos;SI-Einheiten&apos; oder &apos;Imperiale Einheiten&apos;.<byte value="xd"/>- Wählen Sie Ihre bevorzugte Sprache.<byte value="xd"/>- Wählen Sie, wie oft nach Updates gesucht werden soll.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Materialliste:<byte value="xd"/>  --------------<byte value="xd"/>- Klicken Sie auf &apos;Material&apos;, um die Standardliste zu ändern und/oder zu erweitern.<byte value="xd"/>   Im Fenster, das sich dann öffnet, erklärt die Schaltfläche &apos;Tipp&apos; kurz,<byte value="xd"/>   wie es funktioniert.</translation>
    </message>
</context>
<context>
    <name>RWfiles</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Nichts gespeichert.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Ein gespeichertes Festkörpergelenk öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Ein Festkörpergelenk speichern</translation>
    </message>
    <message>
        <source>The file could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2</source>
        <comment>kCouldNotSave</comment>
        <translation>Die Datei konnte nicht gespeichert werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund laut System: %2</translation>
    </message>
    <message>
        <source>The file could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing will be saved over it.</source>
        <comment>kCouldNotRead</comment>
        <translation>Die Datei konnte nicht gelesen werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Grund laut System: %2<byte value="xd"/><byte value="xd"/>Sie bleibt unverändert; es wird nichts darüber gespeichert.</translation>
    </message>
    <message>
        <source>The file was not saved, because it could not be read and saving would replace what it holds:<byte value="xd"/>%1</source>
        <comment>kNotReplaced</comment>
        <translation>Die Datei wurde nicht gespeichert, weil sie nicht gelesen werden konnte und das Speichern ihren Inhalt ersetzen würde:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <comment>kNotARegularFile</comment>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1, far more than a flexure hinge file holds.</source>
        <comment>kTooLargeForAHingeFile</comment>
        <translation>Die Datei ist größer als %1, weit mehr, als eine Festkörpergelenk-Datei enthält.</translation>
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
        <translation>Es ist eine Verknüpfung zu einer Datei, die nicht vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Als Dokument speichern</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Als Dokument speichern (.doc, .odt oder .rtf)</translation>
    </message>
</context>
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Ist auf diesem Computer ein Anzeigeprogramm für CHM-Hilfedateien installiert, zum Beispiel kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:
%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>Die Hilfeseite wurde nicht gefunden:
%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Die Suche nach einer neuen Version ist fehlgeschlagen: Der Server %1 ist nicht erreichbar. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Die Suche nach einer neuen Version ist fehlgeschlagen: Der Server %1 gab keine lesbare Antwort. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
