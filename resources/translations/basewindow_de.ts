<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Max. Spannung</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>E-Modul</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Streckgrenze</translation>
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
        <translation>Imperiale Einheiten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save Configuration at Exit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>Konfiguration beim Beenden speichern</translation>
    </message>
    <message>
        <source>SI Units</source>
        <comment>kSIUnits</comment>
        <translation>SI-Einheiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Nichts gespeichert.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Ergebnisse</translation>
    </message>
</context>
</TS>
