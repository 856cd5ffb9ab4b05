<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Ajouter le nouveau matériau à la liste.</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Appliquer toutes les modifications</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Appliquer toutes les modifications ?</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Modifier le matériau sélectionné avec les nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Vider la liste actuelle et charger la liste de matériaux par défaut.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Vider toute la liste.</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Liste par défaut</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Modifier la liste des matériaux</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Modifier la liste des matériaux</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>Vider toute la liste ?</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated<byte value="xd"/>automatically and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Saisissez des valeurs impériales. Les valeurs métriques (SI)<byte value="xd"/>sont calculées automatiquement et modifiables ensuite.<byte value="xd"/><byte value="xd"/>Les modifications ne prennent effet qu&apos;après un clic<byte value="xd"/>sur le bouton Appliquer.</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically<byte value="xd"/>and can be modified afterwards.<byte value="xd"/><byte value="xd"/>Changes are implemented only after clicking<byte value="xd"/>the Apply button.<byte value="xd"/></source>
        <comment>kTiptextSI</comment>
        <translation>Saisissez des valeurs métriques (SI). Les valeurs impériales<byte value="xd"/>sont calculées automatiquement et modifiables ensuite.<byte value="xd"/><byte value="xd"/>Les modifications ne prennent effet qu&apos;après un clic<byte value="xd"/>sur le bouton Appliquer.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take<byte value="xd"/>effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Le matériau a été ajouté à la liste. Les modifications<byte value="xd"/>prennent effet après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>Modified! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Modifié ! Les modifications prennent effet<byte value="xd"/>après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Nom,Code,Module de Young [GPa],Contrainte statique maximale [MPa],Module de Young [ksi],Contrainte statique maximale [psi],Ne pas supprimer cette ligne !</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum<byte value="xd"/>stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Rien n&apos;a été ajouté ni modifié : le module de Young et la contrainte<byte value="xd"/>maximale doivent être des nombres supérieurs ou égaux à 0.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Rien n&apos;a été ajouté, tous les champs doivent être remplis.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Supprimer la ligne sélectionnée de la liste.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect<byte value="xd"/>after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Supprimé ! Les modifications prennent effet<byte value="xd"/>après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>Replace the current list<byte value="xd"/>with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>Remplacer la liste actuelle<byte value="xd"/>par la liste par défaut ?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Sélectionnez d&apos;abord un matériau dans la liste<byte value="xd"/>pour pouvoir le modifier.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is<byte value="xd"/>required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Sélectionnez d&apos;abord un matériau dans la liste<byte value="xd"/>pour pouvoir le supprimer.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Les modifications ont été appliquées.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Le matériau n&apos;a pas été ajouté, il figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>This material is already present in the list or<byte value="xd"/>is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Ce matériau figure déjà dans la liste ou<byte value="xd"/>n&apos;a pas été modifié. La liste n&apos;est pas mise à jour.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Astuce</translation>
    </message>
</context>
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Paramètres du premier démarrage</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.<byte value="xd"/>They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Veuillez vérifier les paramètres proposés ci-dessous.<byte value="xd"/>Vous pouvez les modifier à tout moment dans le menu principal.</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Paramètres proposés</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>The desktop could not open:
%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>L&apos;environnement de bureau n&apos;a pas pu ouvrir :
%1</translation>
    </message>
</context>
<context>
    <name>MaterialTextField</name>
    <message>
        <source>A name or code cannot hold these characters: %1</source>
        <comment>kCannotHold</comment>
        <translation>Un nom ou un code ne peut pas contenir ces caractères : %1</translation>
    </message>
</context>
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Fermer</translation>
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
        <translation>Édition</translation>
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
        <translation>Unités &amp;impériales</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Propriétés du matériau</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Contrainte max.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Nederlands</source>
        <comment>kDutch</comment>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>&amp;Aide rapide</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;SI Units</source>
        <comment>kSIUnits</comment>
        <translation>Unités &amp;SI</translation>
    </message>
    <message>
        <source>Save Configuration at E&amp;xit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>&amp;Enregistrer la configuration en quittant</translation>
    </message>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, a value that is no usable number, or a character that is not text) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Ces lignes de la liste des matériaux ne peuvent pas être lues (moins de quatre champs, une valeur qui n&apos;est pas un nombre utilisable, ou un caractère qui n&apos;est pas du texte) et ne sont pas affichées ; le fichier reste tel quel :</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Contr. max.</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>Mod. de Young</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Module de Young</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>kYes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>kNo</comment>
        <translation>Non</translation>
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
        <translation>Les paramètres n&apos;ont pas été enregistrés, afin que le fichier de paramètres illisible reste tel quel.</translation>
    </message>
    <message>
        <source>The settings file could not be read. %1<byte value="xd"/>Every setting is back at its default.<byte value="xd"/><byte value="xd"/>The file was kept as:<byte value="xd"/>%2</source>
        <comment>kSettingsFileKept</comment>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu. %1<byte value="xd"/>Tous les paramètres sont revenus à leur valeur par défaut.<byte value="xd"/><byte value="xd"/>Le fichier a été conservé sous le nom :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is not a settings document.</source>
        <comment>kNotASettingsDocument</comment>
        <translation>Ce n&apos;est pas un document de paramètres.</translation>
    </message>
    <message>
        <source>It is nested too deeply.</source>
        <comment>kNestedTooDeeply</comment>
        <translation>Son imbrication est trop profonde.</translation>
    </message>
    <message>
        <source>It holds a number out of range.</source>
        <comment>kNumberOutOfRange</comment>
        <translation>Il contient un nombre hors limites.</translation>
    </message>
    <message>
        <source>It holds a NUL character.</source>
        <comment>kHoldsNulCharacter</comment>
        <translation>Il contient un caractère NUL.</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. Every setting is back at its default; the file stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Le fichier de paramètres n&apos;a pu être ni lu ni mis de côté. Tous les paramètres sont revenus à leur valeur par défaut ; le fichier reste tel quel, et les paramètres de cette session ne seront pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>NumTextField</name>
    <message>
        <source>Decimal separator: “%1”</source>
        <comment>kDecimalSeparator</comment>
        <translation>Séparateur décimal : «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>Le module de Young est trop élevé !</translation>
    </message>
</context>
<context>
    <name>OrvalinMain</name>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <comment>kCopyToClipboard</comment>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Full Help</source>
        <comment>kFullHelp</comment>
        <translation>Aide &amp;complète</translation>
    </message>
    <message>
        <source>&amp;About Orvalin...</source>
        <comment>kAbout</comment>
        <translation>À &amp;propos d&apos;Orvalin...</translation>
    </message>
    <message>
        <source>&amp;CHM Viewer Installed</source>
        <comment>kCHMViewerInstalled</comment>
        <translation>Visionneuse &amp;CHM installée</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>kCalculate</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>&amp;Check for Updates ...</source>
        <comment>kCheck4Updates</comment>
        <translation>&amp;Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>&amp;Check now</source>
        <comment>kCheckNow</comment>
        <translation>&amp;Vérifier maintenant</translation>
    </message>
    <message>
        <source>Clear Input</source>
        <comment>kClearInput</comment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Copyright: </source>
        <comment>kCopyright</comment>
        <translation>Droits d&apos;auteur : </translation>
    </message>
    <message>
        <source>Deflection</source>
        <comment>kDeflection</comment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Design: </source>
        <comment>kDesign</comment>
        <translation>Conception : </translation>
    </message>
    <message>
        <source>&amp;Donate ...</source>
        <comment>kDonate</comment>
        <translation>&amp;Faire un don ...</translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <comment>kEspagnol</comment>
        <translation>E&amp;spañol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>kFile</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>kForce</comment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Height</source>
        <comment>kHeight</comment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>kHelp</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <comment>kHomepage</comment>
        <translation>Page d&apos;accueil : </translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>kLanguage</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>kLength</comment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Load Example</source>
        <comment>kLoadExample</comment>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>&amp;Load Flexure Hinge ...</source>
        <comment>kLoadConfig</comment>
        <translation>&amp;Charger une charnière flexible ...</translation>
    </message>
    <message>
        <source>Load an example to see how it works</source>
        <comment>kLoadExampleToolTip</comment>
        <translation>Charger un exemple pour voir comment cela fonctionne</translation>
    </message>
    <message>
        <source>&amp;Make Document ...</source>
        <comment>kMakeDocument</comment>
        <translation>Créer un &amp;document ...</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <comment>kMonthly</comment>
        <translation>Chaque &amp;mois</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <comment>kNever</comment>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>Only valid if:<byte value="xd"/>0 &lt; h/D &lt; 0.5</source>
        <comment>kInvalidFlexure</comment>
        <translation>Valable uniquement si :<byte value="xd"/>0 &lt; h/D &lt; 0,5</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <comment>kReleaseDate</comment>
        <translation>Date de publication : </translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>kRotation</comment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>&amp;Save Flexure Hinge ...</source>
        <comment>kSaveConfig</comment>
        <translation>&amp;Enregistrer une charnière flexible ...</translation>
    </message>
    <message>
        <source>Send a mail to info@orvalin.example, using your own email program</source>
        <comment>kSendMail</comment>
        <translation>Envoyer un e-mail à info@orvalin.example avec votre propre logiciel de messagerie</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <comment>kSettings</comment>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Shortcut: spacebar</source>
        <comment>kShortcutSpace</comment>
        <translation>Raccourci : barre d&apos;espace</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <comment>kStiffness</comment>
        <translation>Rigidité</translation>
    </message>
    <message>
        <source>Stress</source>
        <comment>kStress</comment>
        <translation>Contrainte</translation>
    </message>
    <message>
        <source>There is a new version available. Go to the download page?</source>
        <comment>kNewVersionGoToTheDownloadPage</comment>
        <translation>Une nouvelle version est disponible. Aller à la page de téléchargement ?</translation>
    </message>
    <message>
        <source>Thickness</source>
        <comment>kThickness</comment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>&amp;Update Check</source>
        <comment>kUpdateCheck</comment>
        <translation>&amp;Vérification des mises à jour</translation>
    </message>
    <message>
        <source>Version : </source>
        <comment>kVersion</comment>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Visit the website www.orvalin.example</source>
        <comment>kGotoWebsite</comment>
        <translation>Visiter le site web www.orvalin.example</translation>
    </message>
    <message>
        <source>&amp;Website ...</source>
        <comment>kWebsite</comment>
        <translation>&amp;Site web ...</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <comment>kWeekly</comment>
        <translation>Chaque &amp;semaine</translation>
    </message>
    <message>
        <source>You have the latest release </source>
        <comment>kYouHaveTheLatestVersion</comment>
        <translation>Vous avez la dernière version </translation>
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
        <translation>%1 :</translation>
    </message>
    <message>
        <source>This file is not a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Ce fichier n&apos;est pas un fichier de charnière flexible :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>La valeur de %1 dans ce fichier de charnière flexible n&apos;est pas valide :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Ce fichier n&apos;a pas pu être lu comme fichier de charnière flexible :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison : %2<byte value="xd"/><byte value="xd"/>Rien n&apos;a été chargé.</translation>
    </message>
</context>
<context>
    <name>ProjectPictures</name>
    <message>
        <source>A picture file of the program could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The reason: %2<byte value="xd"/><byte value="xd"/>The program goes on without this picture.</source>
        <comment>kPictureUnreadable</comment>
        <translation>Un fichier image du programme n&apos;a pas pu être lu :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison : %2<byte value="xd"/><byte value="xd"/>Le programme continue sans cette image.</translation>
    </message>
    <message>
        <source>It does not exist.</source>
        <comment>kFileMissing</comment>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It holds no picture that can be read.</source>
        <comment>kNotAPicture</comment>
        <translation>Le fichier ne contient aucune image lisible.</translation>
    </message>
    <message>
        <source>There is no permission to read it.</source>
        <comment>kNoPermission</comment>
        <translation>La lecture de ce fichier n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>These picture files of the program could not be read:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program goes on without these pictures.</source>
        <comment>kPicturesUnreadable</comment>
        <translation>Ces fichiers image du programme n&apos;ont pas pu être lus :<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le programme continue sans ces images.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:<byte value="xd"/>   -----------------<byte value="xd"/>1) Select a material from the list or enter the material properties<byte value="xd"/>    (Young&apos;s modulus and max. stress).<byte value="xd"/>2) Enter the dimensions of the flexure hinge and (optionally) the<byte value="xd"/>    deflection dZ.<byte value="xd"/>3) Click the &apos;Calculate&apos; button or the space bar to see the results.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Units:<byte value="xd"/>  ------<byte value="xd"/>- 1 mil = 0.0254 mm<byte value="xd"/>- 1 Lbf = 4.4482216 N<byte value="xd"/>- 1 ksi = 6.894757 MPa<byte value="xd"/>- 1 psi = 0.006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  File menu:<byte value="xd"/>  -----------<byte value="xd"/>- Save Flexure Hinge: Save the dimensions and material of the flexure<byte value="xd"/>   hinge for future use.<byte value="xd"/>- Load Flexure Hinge: Load a previously saved flexure hinge.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Report:<byte value="xd"/>  --------<byte value="xd"/>- Ctrl+C: The flexure hinge and the calculated results<byte value="xd"/>   are copied to the clipboard for subsequent pasting into a document,<byte value="xd"/>   for example.<byte value="xd"/>- Ctrl+D: The same report opens in a window where you can edit it<byte value="xd"/>   and save it as a document.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Settings menu:<byte value="xd"/>  ---------------<byte value="xd"/>- Save Configuration at Exit: Besides the settings, the flexure hinge<byte value="xd"/>   will be saved when exiting Orvalin.<byte value="xd"/>- Select SI Units or Imperial Units.<byte value="xd"/>- Select your preferred language.<byte value="xd"/>- Select how often you want to check for updates.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Material List:<byte value="xd"/>  -------------<byte value="xd"/>- Click on the &apos;Material&apos; button to modify and/or expand the default list.<byte value="xd"/>   In the window that opens is a &apos;Tip&apos; button with a brief explanation of<byte value="xd"/>   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Procédure rapide :<byte value="xd"/>   ------------------<byte value="xd"/>1) Choisissez un matériau dans la liste ou saisissez les propriétés du matériau<byte value="xd"/>    (module de Young et contrainte max.).<byte value="xd"/>2) Saisissez les dimensions de la charnière flexible et (facultatif) le<byte value="xd"/>    déplacement dZ.<byte value="xd"/>3) Cliquez sur le bouton &apos;Calculer&apos; ou appuyez sur la barre d&apos;espace pour voir les résultats.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Unités :<byte value="xd"/>  --------<byte value="xd"/>- 1 mil = 0,0254 mm<byte value="xd"/>- 1 Lbf = 4,4482216 N<byte value="xd"/>- 1 ksi = 6,894757 MPa<byte value="xd"/>- 1 psi = 0,006894757 MPa<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menu Fichier :<byte value="xd"/>  --------------<byte value="xd"/>- Enregistrer une charnière flexible : enregistre les dimensions et le<byte value="xd"/>   matériau de la charnière pour un usage ultérieur.<byte value="xd"/>- Charger une charnière flexible : charge une charnière enregistrée auparavant.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Rapport :<byte value="xd"/>  ---------<byte value="xd"/>- Ctrl+C : la charnière flexible et les résultats<byte value="xd"/>   calculés sont copiés dans le presse-papiers, par exemple pour les coller<byte value="xd"/>   ensuite dans un document.<byte value="xd"/>- Ctrl+D : le même rapport s&apos;ouvre dans une fenêtre où vous pouvez le<byte value="xd"/>   modifier et l&apos;enregistrer sous forme de document.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Menu Paramètres :<byte value="xd"/>  -----------------<byte value="xd"/>- Enregistrer la configuration en quittant : en plus des paramètres, la<byte value="xd"/>   charnière flexible est enregistrée lorsque vous quittez Orvalin.<byte value="xd"/>- Choisissez &apos;Unités SI&apos; ou &apos;Unités impériales&apos;.<byte value="xd"/>- Choisissez votre langue préférée.<byte value="xd"/>- Choisissez la fréquence de vérification des mises à jour.<byte value="xd"/><byte value="xd"/><byte value="xd"/>  Liste des matériaux :<byte value="xd"/>  ---------------------<byte value="xd"/>- Cliquez sur le bouton &apos;Matériau&apos; pour modifier et/ou compléter la liste par défaut.<byte value="xd"/>   La fenêtre qui s&apos;ouvre alors contient un bouton &apos;Astuce&apos; qui explique<byte value="xd"/>   brièvement son fonctionnement.</translation>
    </message>
</context>
<context>
    <name>RWfiles</name>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Ouvrir une charnière flexible enregistrée</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Enregistrer une charnière flexible</translation>
    </message>
    <message>
        <source>The file could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2</source>
        <comment>kCouldNotSave</comment>
        <translation>Le fichier n&apos;a pas pu être enregistré :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison donnée par le système : %2</translation>
    </message>
    <message>
        <source>The file could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The system&apos;s reason: %2<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing will be saved over it.</source>
        <comment>kCouldNotRead</comment>
        <translation>Le fichier n&apos;a pas pu être lu :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Raison donnée par le système : %2<byte value="xd"/><byte value="xd"/>Il reste tel quel ; rien ne sera enregistré à sa place.</translation>
    </message>
    <message>
        <source>The file was not saved, because it could not be read and saving would replace what it holds:<byte value="xd"/>%1</source>
        <comment>kNotReplaced</comment>
        <translation>Le fichier n&apos;a pas été enregistré, car il n&apos;a pas pu être lu et l&apos;enregistrement remplacerait son contenu :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <comment>kNotARegularFile</comment>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1, far more than a flexure hinge file holds.</source>
        <comment>kTooLargeForAHingeFile</comment>
        <translation>Il dépasse %1, bien plus que ce que contient un fichier de charnière flexible.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>kMegabytes</comment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <comment>kKilobytes</comment>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <comment>kLinkToNothing</comment>
        <translation>C&apos;est un lien vers un fichier qui n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Enregistrer comme document</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Enregistrer comme document (.doc, .odt ou .rtf)</translation>
    </message>
</context>
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Un visualiseur de fichiers d&apos;aide CHM, comme kchmviewer, est-il installé sur cet ordinateur ?</translation>
    </message>
    <message>
        <source>The help page could not be found:
%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>La page d&apos;aide est introuvable :
%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Impossible de vérifier s&apos;il existe une nouvelle version : le serveur %1 est injoignable. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Impossible de vérifier s&apos;il existe une nouvelle version : la réponse du serveur %1 est illisible. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
