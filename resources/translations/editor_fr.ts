<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Modifier la liste des matériaux</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Modifier la liste des matériaux</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Appliquer toutes les modifications</translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take&#13;effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Le matériau a été ajouté à la liste. Les modifications&#13;prennent effet après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Le matériau n&apos;a pas été ajouté, il figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Rien n&apos;a été ajouté, tous les champs doivent être remplis.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Les modifications ont été appliquées.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically&#13;and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.&#13;</source>
        <comment>kTiptextSI</comment>
        <translation>Saisissez des valeurs métriques (SI). Les valeurs impériales sont calculées automatiquement&#13;et peuvent être modifiées ensuite.&#13;&#13;Les modifications ne prennent effet qu&apos;après un clic&#13;sur le bouton Appliquer.&#13;</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated&#13;automatically and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Saisissez des valeurs impériales. Les valeurs métriques (SI) sont&#13;calculées automatiquement et peuvent être modifiées ensuite.&#13;&#13;Les modifications ne prennent effet qu&apos;après un clic&#13;sur le bouton Appliquer.</translation>
    </message>
    <message>
        <source>This material is already present in the list or&#13;is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Ce matériau figure déjà dans la liste ou&#13;n&apos;a pas été modifié. La liste n&apos;est pas mise à jour.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Liste par défaut</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Vider la liste actuelle et charger la liste de matériaux par défaut.</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Ajouter le nouveau matériau à la liste.</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Modifier le matériau sélectionné avec les nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Supprimer la ligne sélectionnée de la liste.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Vider toute la liste.</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>Vider toute la liste ?</translation>
    </message>
    <message>
        <source>Replace the current list&#13;with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>Remplacer la liste actuelle&#13;par la liste par défaut ?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Sélectionnez d&apos;abord un matériau dans la liste&#13;pour pouvoir le supprimer.</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Appliquer toutes les modifications ?</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Nom,Code,Module de Young [GPa],Contrainte statique maximale [MPa],Module de Young [ksi],Contrainte statique maximale [psi],Ne pas supprimer cette ligne !</translation>
    </message>
    <message>
        <source>Modified! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Modifié ! Les modifications prennent effet&#13;après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Supprimé ! Les modifications prennent effet&#13;après un clic sur Appliquer.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Sélectionnez d&apos;abord un matériau dans la liste&#13;pour pouvoir le modifier.</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum&#13;stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Rien n&apos;a été ajouté ni modifié : le module de Young et la contrainte&#13;maximale doivent être des nombres supérieurs ou égaux à 0.</translation>
    </message>
</context>
</TS>
