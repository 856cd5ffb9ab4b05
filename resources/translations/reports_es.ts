<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Guardar como documento</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Guardar como documento (.doc, .odt o .rtf)</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:&#13;   -----------------&#13;1) Select a material from the list or enter the material properties&#13;    (Young&apos;s modulus and max. stress).&#13;2) Enter the dimensions of the flexure hinge and (optionally) the&#13;    deflection dZ.&#13;3) Click the &apos;Calculate&apos; button or the space bar to see the results.&#13;&#13;&#13;  Units:&#13;  ------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  File menu:&#13;  -----------&#13;- Save Flexure Hinge: Save the dimensions and material of the flexure&#13;   hinge for future use.&#13;- Load Flexure hinge: Load a previously saved flexure hinge.&#13;- Save configuration on exit: All settings and the flexure hinge&#13;   will be saved when exiting Orvalin.&#13;&#13;&#13;  Edit menu:&#13;  -----------&#13;- Copy to clipboard: The flexure hinge and the calculated results&#13;   are copied to the clipboard for subsequent pasting into a document,&#13;   for example.&#13;&#13;&#13;  Settings menu:&#13;  ---------------&#13;- Select Metric (SI) or Imperial units.&#13;- Select your preferred language.&#13;- Select how often you want to check for updates.&#13;&#13;&#13;  Material List:&#13;  -------------&#13;- Click on the &apos;Material&apos; button to modify and/or expand the default list.&#13;   In the window that opens is a &apos;Tip&apos; button with a brief explanation of&#13;   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Procedimiento breve:&#13;   --------------------&#13;1) Seleccione un material de la lista o introduzca sus propiedades&#13;    (módulo de Young y tensión máx.).&#13;2) Introduzca las dimensiones de la bisagra flexible y (opcionalmente) la&#13;    deflexión dZ.&#13;3) Pulse el botón &apos;Calcular&apos; o la barra espaciadora para ver los resultados.&#13;&#13;&#13;  Unidades:&#13;  ---------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  Menú Archivo:&#13;  -------------&#13;- Guardar bisagra flexible: guarda las dimensiones y el material de la&#13;   bisagra flexible para usarlos más adelante.&#13;- Cargar bisagra flexible: carga una bisagra flexible guardada antes.&#13;- Guardar configuración al salir: todos los ajustes y la bisagra flexible&#13;   se guardan al salir de Orvalin.&#13;&#13;&#13;  Menú Edición:&#13;  -------------&#13;- Copiar al portapapeles: la bisagra flexible y los resultados calculados&#13;   se copian al portapapeles para pegarlos después, por ejemplo,&#13;   en un documento.&#13;&#13;&#13;  Menú Configuración:&#13;  -------------------&#13;- Seleccione unidades métricas (SI) o imperiales.&#13;- Seleccione su idioma preferido.&#13;- Seleccione con qué frecuencia desea buscar actualizaciones.&#13;&#13;&#13;  Lista de materiales:&#13;  --------------------&#13;- Pulse el botón &apos;Material&apos; para modificar y/o ampliar la lista predeterminada.&#13;   En la ventana que se abre hay un botón &apos;Consejo&apos; con una breve explicación&#13;   de su funcionamiento.</translation>
    </message>
</context>
</TS>
