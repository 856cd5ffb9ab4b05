<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Propriétés du matériau</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Module de Young</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Contrainte max.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>Module E</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Lim. élast.</translation>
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
        <translation>Unités impériales</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Save Configuration at Exit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>Enregistrer la configuration en quittant</translation>
    </message>
    <message>
        <source>SI Units</source>
        <comment>kSIUnits</comment>
        <translation>Unités SI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Résultats</translation>
    </message>
</context>
</TS>
