<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Materiaaleigenschappen</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>E-modulus</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Max. spanning</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>E-modulus</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Vloeigrens</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <comment>kGerman</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <comment>kFrench</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <comment>kEnglish</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <comment>kDutch</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <comment>kImperialUnits</comment>
        <translation>Imperiale eenheden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Save Configuration at Exit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>Configuratie opslaan bij afsluiten</translation>
    </message>
    <message>
        <source>SI Units</source>
        <comment>kSIUnits</comment>
        <translation>SI-eenheden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Niets opgeslagen.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>Snelle hulp</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Resultaten</translation>
    </message>
</context>
</TS>
