<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Enregistrer comme document</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Enregistrer comme document (.doc, .odt ou .rtf)</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:&#13;   -----------------&#13;1) Select a material from the list or enter the material properties&#13;    (Young&apos;s modulus and max. stress).&#13;2) Enter the dimensions of the flexure hinge and (optionally) the&#13;    deflection dZ.&#13;3) Click the &apos;Calculate&apos; button or the space bar to see the results.&#13;&#13;&#13;  Units:&#13;  ------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  File menu:&#13;  -----------&#13;- Save Flexure Hinge: Save the dimensions and material of the flexure&#13;   hinge for future use.&#13;- Load Flexure hinge: Load a previously saved flexure hinge.&#13;- Save configuration on exit: All settings and the flexure hinge&#13;   will be saved when exiting Orvalin.&#13;&#13;&#13;  Edit menu:&#13;  -----------&#13;- Copy to clipboard: The flexure hinge and the calculated results&#13;   are copied to the clipboard for subsequent pasting into a document,&#13;   for example.&#13;&#13;&#13;  Settings menu:&#13;  ---------------&#13;- Select Metric (SI) or Imperial units.&#13;- Select your preferred language.&#13;- Select how often you want to check for updates.&#13;&#13;&#13;  Material List:&#13;  -------------&#13;- Click on the &apos;Material&apos; button to modify and/or expand the default list.&#13;   In the window that opens is a &apos;Tip&apos; button with a brief explanation of&#13;   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Procédure rapide :&#13;   ------------------&#13;1) Choisissez un matériau dans la liste ou saisissez ses propriétés&#13;    (module de Young et contrainte max.).&#13;2) Saisissez les dimensions de la charnière flexible et (facultatif) la&#13;    flèche dZ.&#13;3) Cliquez sur le bouton &apos;Calculer&apos; ou appuyez sur la barre d&apos;espace pour voir les résultats.&#13;&#13;&#13;  Unités :&#13;  --------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  Menu Fichier :&#13;  --------------&#13;- Enregistrer une charnière flexible : enregistre les dimensions et le&#13;   matériau de la charnière pour un usage ultérieur.&#13;- Charger une charnière flexible : charge une charnière enregistrée auparavant.&#13;- Enregistrer la configuration en quittant : tous les paramètres et la&#13;   charnière flexible sont enregistrés lorsque vous quittez Orvalin.&#13;&#13;&#13;  Menu Édition :&#13;  --------------&#13;- Copier dans le presse-papiers : la charnière flexible et les résultats&#13;   calculés sont copiés dans le presse-papiers, par exemple pour les coller&#13;   ensuite dans un document.&#13;&#13;&#13;  Menu Paramètres :&#13;  -----------------&#13;- Choisissez les unités métriques (SI) ou impériales.&#13;- Choisissez votre langue préférée.&#13;- Choisissez la fréquence de recherche des mises à jour.&#13;&#13;&#13;  Liste des matériaux :&#13;  ---------------------&#13;- Cliquez sur le bouton &apos;Matériau&apos; pour modifier et/ou compléter la liste par défaut.&#13;   La fenêtre qui s&apos;ouvre alors contient un bouton &apos;Astuce&apos; qui explique&#13;   brièvement son fonctionnement.</translation>
    </message>
</context>
</TS>
