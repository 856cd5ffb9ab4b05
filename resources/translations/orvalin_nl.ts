<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Het nieuwe materiaal aan de lijst toevoegen.</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Alle wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Alle wijzigingen toepassen?</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Het geselecteerde materiaal wijzigen met de nieuwe waarden.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>De huidige lijst wissen en de standaardmateriaallijst laden.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>De hele lijst wissen.</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Standaardlijst</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Materiaallijst bewerken</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Materiaallijst bewerken</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>De hele lijst leegmaken?</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated<byte value="xd"/>automatically and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Voer imperiale waarden in. Metrische (SI) waarden worden<byte value="xd"/>automatisch berekend en kunnen daarna worden aangepast.<byte value="xd"/><byte value="xd"/>Wijzigingen worden pas doorgevoerd na een klik<byte value="xd"/>op de knop Toepassen.</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically<byte value="xd"/>and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.<byte value="xd"/></source>
        <comment>kTiptextSI</comment>
        <translation>Voer metrische (SI) waarden in. Imperiale waarden worden<byte value="xd"/>automatisch berekend en kunnen daarna worden aangepast.<byte value="xd"/><byte value="xd"/>Wijzigingen worden pas doorgevoerd na een klik<byte value="xd"/>op de knop Toepassen.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take<byte value="xd"/>effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Het materiaal is aan de lijst toegevoegd. Wijzigingen<byte value="xd"/>worden pas van kracht na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>Modified! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Gewijzigd! Wijzigingen worden van kracht<byte value="xd"/>na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Naam,Code,E-modulus [GPa],Maximale statische spanning [MPa],E-modulus [ksi],Maximale statische spanning [psi],Verwijder deze regel niet!</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum<byte value="xd"/>stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Niets toegevoegd of gewijzigd: de E-modulus en de maximale<byte value="xd"/>spanning moeten getallen van 0 of meer zijn.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Niets toegevoegd, alle velden moeten ingevuld zijn.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>De geselecteerde regel uit de lijst verwijderen.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Verwijderd! Wijzigingen worden van kracht<byte value="xd"/>na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>Replace the current list<byte value="xd"/>with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>De huidige lijst vervangen<byte value="xd"/>door de standaardlijst?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Selecteer eerst een materiaal in de lijst<byte value="xd"/>om het te wijzigen.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Selecteer eerst een materiaal in de lijst<byte value="xd"/>om het te verwijderen.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>De wijzigingen zijn doorgevoerd.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Het materiaal is niet toegevoegd, het staat al in de lijst.</translation>
    </message>
    <message>
        <source>This material is already present in the list or<byte value="xd"/>is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Dit materiaal staat al in de lijst of<byte value="xd"/>is niet gewijzigd. De lijst is niet bijgewerkt.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Instellingen bij eerste start</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.<byte value="xd"/>They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Controleer de voorgestelde instellingen hieronder.<byte value="xd"/>U kunt ze altijd wijzigen via het hoofdmenu.</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Voorgestelde instellingen</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>The desktop could not open:
%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>De desktopomgeving kon dit niet openen:
%1</translation>
    </message>
</context>
<context>
    <name>MaterialTextField</name>
    <message>
        <source>A name or code cannot hold these characters: %1</source>
        <comment>kCannotHold</comment>
        <translation>Een naam of code kan deze tekens niet bevatten: %1</translation>
    </message>
</context>
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Sluiten</translation>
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
        <translation>Bewerken</translation>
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
        <translation>&amp;Imperiale eenheden</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Materiaaleigenschappen</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Max. spanning</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;Nederlands</source>
        <comment>kDutch</comment>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Niets opgeslagen.</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>&amp;Beknopte help</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>&amp;SI Units</source>
        <comment>kSIUnits</comment>
        <translation>&amp;SI-eenheden</translation>
    </message>
    <message>
        <source>Save Configuration at E&amp;xit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>&amp;Configuratie opslaan bij afsluiten</translation>
    </message>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, a value that is no usable number, or a character that is not text) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Deze regels van de materiaallijst kunnen niet worden gelezen (minder dan vier velden, een waarde die geen bruikbaar getal is, of een teken dat geen tekst is) en worden niet getoond; het bestand blijft zoals het is:</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Max. spanning</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>E-modulus</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>E-modulus</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>kYes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>kNo</comment>
        <translation>Nee</translation>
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
        <translation>De instellingen zijn niet opgeslagen, zodat het onleesbare instellingenbestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The settings file could not be read. %1<byte value="xd"/>Every setting is back at its default.<byte value="xd"/><byte value="xd"/>The file was kept as:<byte value="xd"/>%2</source>
        <comment>kSettingsFileKept</comment>
        <translation>Het instellingenbestand kon niet worden gelezen. %1<byte value="xd"/>Alle instellingen staan weer op hun standaardwaarde.<byte value="xd"/><byte value="xd"/>Het bestand is bewaard als:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is not a settings document.</source>
        <comment>kNotASettingsDocument</comment>
        <translation>Het is geen instellingendocument.</translation>
    </message>
    <message>
        <source>It is nested too deeply.</source>
        <comment>kNestedTooDeeply</comment>
        <translation>Het is te diep genest.</translation>
    </message>
    <message>
        <source>It holds a number out of range.</source>
        <comment>kNumberOutOfRange</comment>
        <translation>Het bevat een getal buiten het toegestane bereik.</translation>
    </message>
    <message>
        <source>It holds a NUL character.</source>
        <comment>kHoldsNulCharacter</comment>
        <translation>Het bevat een NUL-teken.</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. Every setting is back at its default; the file stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Het instellingenbestand kon niet worden gelezen en niet apart worden bewaard. Alle instellingen staan weer op hun standaardwaarde; het bestand blijft zoals het is, en de instellingen van deze sessie worden niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>NumTextField</name>
    <message>
        <source>Decimal separator: “%1”</source>
        <comment>kDecimalSeparator</comment>
        <translation>Decimaalteken: “%1”</translation>
    </message>
</context>
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>De E-modulus is te groot!</translation>
    </message>
</context>
<context>
    <name>OrvalinMain</name>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Volledige help</translation>
    </message>
    <message>
        <source>&amp;About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>&amp;Over Orvalin...</translation>
    </message>
    <message>
        <source>&amp;CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>CHM-&amp;viewer geïnstalleerd</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>&amp;Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>&amp;Controleren op updates ...</translation>
    </message>
    <message>
        <source>&amp;Check now</source>
        <comment>kCheckNow</comment>
        <translation>Nu &amp;controleren</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Auteursrecht: </translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Uitwijking</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Ontwerp: </translation>
    </message>
    <message>
        <source>&amp;Donate ...</source>
        <comment>kDonate</comment>
        <translation>&amp;Doneren ...</translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <comment>kEspagnol</comment>
        <translation>E&amp;spañol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>kFile</comment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Kracht</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>kHelp</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Website: </translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>kLanguage</comment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Buigscharnier &amp;openen ...</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Laad een voorbeeld om te zien hoe het werkt</translation>
    </message>
    <message>
        <source>&amp;Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>&amp;Document maken ...</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <comment>kMonthly</comment>
        <translation>&amp;Maandelijks</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <comment>kNever</comment>
        <translation>&amp;Nooit</translation>
    </message>
    <message>
        <source>Only valid if:<byte value="xd"/>0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Alleen geldig als:<byte value="xd"/>0 &lt; h/D &lt; 0,5</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Uitgiftedatum: </translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>&amp;Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Buigscharnier op&amp;slaan ...</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Stuur een mail naar info@orvalin.example met uw eigen e-mailprogramma</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>kSettings</comment>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Sneltoets: spatiebalk</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Stijfheid</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Er is een nieuwe versie beschikbaar. Naar de downloadpagina gaan?</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>&amp;Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>Controle op &amp;updates</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Bezoek de website www.orvalin.example</translation>
    </message>
    <message>
        <source>&amp;Website ...</source>
        <comment>kWebsite</comment>
        <translation>&amp;Website ...</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <comment>kWeekly</comment>
        <translation>&amp;Wekelijks</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>U hebt de nieuwste versie </translation>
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
        <translation>Dit bestand is geen buigscharnierbestand:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Er is niets geladen.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>De waarde van %1 in dit buigscharnierbestand is ongeldig:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Er is niets geladen.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Dit bestand kon niet als buigscharnierbestand worden gelezen:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reden: %2<byte value="xd"/><byte value="xd"/>Er is niets geladen.</translation>
    </message>
</context>
<context>
    <name>ProjectPictures</name>
    <message>
        <source>A picture file of the program could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>The program goes on without this picture.</source>
        <comment>kPictureUnreadable</comment>
        <translation>Een afbeeldingsbestand van het programma kon niet worden gelezen:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reden: %2<byte value="xd"/><byte value="xd"/>Het programma gaat verder zonder deze afbeelding.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <comment>kFileMissing</comment>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It holds no picture that can be read.</source>
        <comment>kNotAPicture</comment>
        <translation>Het bestand bevat geen leesbare afbeelding.</translation>
    </message>
    <message>
        <source>There is no permission to read it.</source>
        <comment>kNoPermission</comment>
        <translation>Er is geen toestemming om het bestand te lezen.</translation>
    </message>
    <message>
        <source>These picture files of the program could not be read:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program goes on without these pictures.</source>
        <comment>kPicturesUnreadable</comment>
        <translation>Deze afbeeldingsbestanden van het programma konden niet worden gelezen:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Het programma gaat verder zonder deze afbeeldingen.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:<byte value="xd"/>   -----------------<byte value="xd"/>1) Select a material from the list or enter the material properties<byte value="xd"/>    (Young&apos;s modulus and max. stress).<byte value="xd"/>2) Enter the dimensions of the flexure hinge and (optionally) the<byte value="xd"/>    deflection dZ.<byte value="xd"/>3) Click the &apos;Calculate&apos; button or the space bar to see the results.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Units:<byte value="xd"/>  ------<byte value="xd"/>- 1 mil = 0.0254 mm<byte value="xd"/>- 1 Lbf = 4.4482216 N<byte value="xd"/>- 1 ksi = 6.894757 MPa<byte value="xd"/>- 1 psi = 0.006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  File menu:<byte value="xd"/>  -----------<byte value="xd"/>- Save Flexure Hinge: Save the dimensions and material of the flexure<byte value="xd"/>   hinge for future use.<byte value="xd"/>- Load Flexure Hinge: Load a previously saved flexure hinge.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Report:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: The flexure hinge and the calculated results<byte value="xd"/>   are copied to the clipboard for subsequent pasting into a document,<byte value="xd"/>   for example.<byte value="xd"/>- Ctrl+D: The same report opens in a window where you can edit it<byte value="xd"/>   and save it as a document.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Settings menu:<byte value="xd"/>  ---------------<byte value="xd"/>- Save Configuration at Exit: Besides the settings, the flexure hinge<byte value="xd"/>   will be saved when exiting Orvalin.<byte value="xd"/>- Select SI Units or Imperial Units.<byte value="xd"/>- Select your preferred language.<byte value="xd"/>- Select how often you want to check for updates.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Material List:<byte value="xd"/>  -------------<byte value="xd"/>- Click on the &apos;Material&apos; button to modify and/or expand the default list.<byte value="xd"/>   In the window that opens is a &apos;Tip&apos; button with a brief explanation of<byte value="xd"/>   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Korte werkwijze:<byte value="xd"/>   ----------------<byte value="xd"/>1) Kies een materiaal uit de lijst of voer de materiaaleigenschappen in<byte value="xd"/>    (E-modulus en max. spanning).<byte value="xd"/>2) Voer de afmetingen van het buigscharnier en (eventueel) de<byte value="xd"/>    uitwijking dZ in.<byte value="xd"/>3) Klik op de knop &apos;Berekenen&apos; of druk op de spatiebalk om de resultaten te zien.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Eenheden:<byte value="xd"/>  ---------<byte value="xd"/>- 1 mil = 0,0254 mm<byte value="xd"/>- 1 Lbf = 4,4482216 N<byte value="xd"/>- 1 ksi = 6,894757 MPa<byte value="xd"/>- 1 psi = 0,006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menu Bestand:<byte value="xd"/>  -------------<byte value="xd"/>- Buigscharnier opslaan: Sla de afmetingen en het materiaal van het<byte value="xd"/>   buigscharnier op voor later gebruik.<byte value="xd"/>- Buigscharnier openen: Open een eerder opgeslagen buigscharnier.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Rapport:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: Het buigscharnier en de berekende resultaten<byte value="xd"/>   worden naar het klembord gekopieerd, om ze bijvoorbeeld in een<byte value="xd"/>   document te plakken.<byte value="xd"/>- Ctrl+D: Hetzelfde rapport wordt geopend in een venster waarin u het<byte value="xd"/>   kunt bewerken en als document kunt opslaan.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menu Instellingen:<byte value="xd"/>  ------------------<byte value="xd"/>- Configuratie opslaan bij afsluiten: Naast de instellingen wordt ook het<byte value="xd"/>   buigscharnier opgeslagen wanneer u Orvalin afsluit.<byte value="xd"/>- Kies &apos;SI-eenheden&apos; of &apos;Imperiale eenheden&apos;.<byte value="xd"/>- Kies uw voorkeurstaal.<byte value="xd"/>- Kies hoe vaak u op updates wilt controleren.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Materiaallijst:<byte value="xd"/>  ---------------<byte value="xd"/>- Klik op de knop &apos;Materiaal&apos; om de standaardlijst te wijzigen en/of uit te breiden.<byte value="xd"/>   In het venster dat dan opent staat een knop &apos;Tip&apos; met een korte uitleg<byte value="xd"/>   over de werking.</translation>
    </message>
</context>
<context>
    <name>RWfiles</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Niets opgeslagen.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Een opgeslagen buigscharnier openen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Een buigscharnier opslaan</translation>
    </message>
    <message>
        <source>The file could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2</source>
        <comment>kCouldNotSave</comment>
        <translation>Het bestand kon niet worden opgeslagen:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reden volgens het systeem: %2</translation>
    </message>
    <message>
        <source>The file could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing will be saved over it.</source>
        <comment>kCouldNotRead</comment>
        <translation>Het bestand kon niet worden gelezen:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Reden volgens het systeem: %2<byte value="xd"/><byte value="xd"/>Het blijft zoals het is; er wordt niets overheen opgeslagen.</translation>
    </message>
    <message>
        <source>The file was not saved, because it could not be read and saving would replace what it holds:<byte value="xd"/>%1</source>
        <comment>kNotReplaced</comment>
        <translation>Het bestand is niet opgeslagen, omdat het niet gelezen kon worden en opslaan de inhoud ervan zou vervangen:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <comment>kNotARegularFile</comment>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is larger than %1, far more than a flexure hinge file holds.</source>
        <comment>kTooLargeForAHingeFile</comment>
        <translation>Het is groter dan %1, veel meer dan een buigscharnierbestand bevat.</translation>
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
        <translation>Het is een koppeling naar een bestand dat niet bestaat.</translation>
    </message>
</context>
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Opslaan als document</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Opslaan als document (.doc, .odt of .rtf)</translation>
    </message>
</context>
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Is er op deze computer een programma geïnstalleerd dat CHM-helpbestanden toont, zoals kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:
%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>De helppagina is niet gevonden:
%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Kon niet controleren op een nieuwe versie: de server %1 is niet bereikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Kon niet controleren op een nieuwe versie: de server %1 gaf geen leesbaar antwoord. Probeer het later opnieuw.</translation>
    </message>
</context>
</TS>
