<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Rigidité</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Contrainte</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Envoyer un e-mail à info@orvalin.example avec votre propre logiciel de messagerie</translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Visiter le site web www.orvalin.example</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Raccourci : barre d&apos;espace</translation>
    </message>
    <message>
        <source>Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>Enregistrer la charnière flexible ...</translation>
    </message>
    <message>
        <source>Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>Charger une charnière flexible ...</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>kSettings</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>&amp;Aide complète</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Website ...</source>
        <comment>kWebsite</comment>
        <translation>Site web ...</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>kHelp</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File</source>
        <comment>kFile</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>kLanguage</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Déflexion</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Créer un document ...</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Conception : </translation>
    </message>
    <message>
        <source>Espagnol</source>
        <comment>kEspagnol</comment>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/</source>
        <comment>kWebAddress</comment>
        <translation>https://www.orvalin.example/</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Charger un exemple pour voir comment cela fonctionne</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Only valid if:&#13;0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Valable si :&#13;0 &lt; h/D &lt; 0.5</translation>
    </message>
    <message>
        <source>CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>Visionneuse CHM installée</translation>
    </message>
    <message>
        <source>Donate ...</source>
        <comment>kDonate</comment>
        <translation>Faire un don ...</translation>
    </message>
    <message>
        <source>https://www.orvalin.example/donate</source>
        <comment>kDonateAddress</comment>
        <translation>https://www.orvalin.example/donate</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Vous avez la dernière version </translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Une nouvelle version est disponible. Aller à la page de téléchargement ?</translation>
    </message>
    <message>
        <source>Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>kNever</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>kWeekly</comment>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>kMonthly</comment>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Check now</source>
        <comment>kCheckNow</comment>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>À propos d&apos;Orvalin...</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Date de publication : </translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Droits d&apos;auteur : </translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Page d&apos;accueil : </translation>
    </message>
</context>
</TS>
