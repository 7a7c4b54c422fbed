<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>for Linux</source>
        <translation>para Linux</translation>
    </message>
    <message>
        <source>for FreeBSD</source>
        <translation>para FreeBSD</translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation>para macOS</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>para Windows</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the name of the operating system&apos;s kernel</extracomment>
        <translation>para %1</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Acerca de Pelmora</translation>
    </message>
    <message>
        <source>Professional analyzing biorhythms program </source>
        <translation>Programa profesional de análisis de biorritmos </translation>
    </message>
</context>
<context>
    <name>AdditionalInfoText</name>
    <message>
        <source>Additional info - %1</source>
        <extracomment>the caption of the area, %1 the displayed month and year</extracomment>
        <translation>Información adicional - %1</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Compatibilidad de %1 y %2</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Mejor día</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Días buenos</translation>
    </message>
    <message>
        <source>Worst day</source>
        <translation>Peor día</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Días malos</translation>
    </message>
    <message>
        <source>Percents</source>
        <extracomment>a column head of the compatibility table: how closely the cycles run together</extracomment>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Differences</source>
        <extracomment>a column head of the compatibility table: how many days the cycles are apart</extracomment>
        <translation>Diferencias</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>the days two persons&apos; cycles are apart (English keeps &quot;days&quot; for every number)</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance of biorhythms for the current month is:</source>
        <translation>Balance de los biorritmos del mes actual:</translation>
    </message>
    <message>
        <source>Positive phase</source>
        <extracomment>a column head of the month balance: the share of the month in the positive phase</extracomment>
        <translation>Fase positiva</translation>
    </message>
    <message>
        <source>Negative phase</source>
        <extracomment>a column head of the month balance: the share of the month in the negative phase</extracomment>
        <translation>Fase negativa</translation>
    </message>
    <message>
        <source>Additional info - persons compatibility</source>
        <translation>Información adicional - compatibilidad de las personas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day of the displayed month in a list: %1 the weekday, %2 the day in two digits, %3 the day without a leading zero</extracomment>
        <translation>%1, %3</translation>
    </message>
</context>
<context>
    <name>BirthdayText</name>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>the order of a date&apos;s numbers, year first: the letters for year, month and day in the language (German jjjj-mm-tt), the &quot;-&quot; kept</extracomment>
        <translation>aaaa-mm-dd</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <extracomment>the order of a date&apos;s numbers, day first: the letters for day, month and year in the language (German tt.mm.jjjj), the &quot;.&quot; kept</extracomment>
        <translation>dd.mm.aaaa</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>the order of a date&apos;s numbers, month first: the letters for month, day and year in the language (German mm/tt/jjjj), the &quot;/&quot; kept</extracomment>
        <translation>mm/dd/aaaa</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The Day information of one day.</source>
        <translation>La información del día de un día.</translation>
    </message>
    <message>
        <source>The Additional info of one month.</source>
        <translation>La información adicional de un mes.</translation>
    </message>
    <message>
        <source>The compatibility of two persons.</source>
        <translation>La compatibilidad de dos personas.</translation>
    </message>
    <message>
        <source>The best and worst days of a span of years.</source>
        <translation>Los mejores y peores días de un periodo de años.</translation>
    </message>
    <message>
        <source>The crisis days of each cycle in a span of days.</source>
        <translation>Los días críticos de cada ciclo en un periodo de días.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <extracomment>%1 the option (&quot;--date&quot;), %2 the value given; YYYY-MM-DD is the form the option takes and stays as it is</extracomment>
        <translation>%1: «%2» no es una fecha de la forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month of the form YYYY-MM</source>
        <extracomment>%1 the option (&quot;--month&quot;), %2 the value given; YYYY-MM is the form the option takes and stays as it is</extracomment>
        <translation>%1: «%2» no es un mes de la forma YYYY-MM</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <extracomment>%1 the option (&quot;--years&quot;), %2 the value given, %3 and %4 the lowest and the highest number it takes</extracomment>
        <translation>%1: «%2» no es un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>Write the facts as JSON.</source>
        <extracomment>JSON, the form of the output, stays as it is</extracomment>
        <translation>Escribir los datos como JSON.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the value of --person and --with in the help, &quot;--person &lt;NAME&gt;&quot;; capitals, no blanks</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>La orden.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option</extracomment>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>The person (default: the first person shown).</source>
        <translation>La persona (por omisión: la primera persona mostrada).</translation>
    </message>
    <message>
        <source>The shape of the curves: standard or enhanced (default: as the window).</source>
        <extracomment>standard and enhanced are the values of --shape, typed as they are</extracomment>
        <translation>La forma de las curvas: standard o enhanced (por omisión: como la ventana).</translation>
    </message>
    <message>
        <source>--shape: &apos;%1&apos; is neither standard nor enhanced</source>
        <extracomment>%1 the value given; standard and enhanced are the values --shape takes, typed as they are</extracomment>
        <translation>--shape: «%1» no es ni standard ni enhanced</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 two options (&quot;--csv&quot;, &quot;--ics&quot;)</extracomment>
        <translation>%1 y %2 se excluyen mutuamente</translation>
    </message>
    <message>
        <source>The day (default: today).</source>
        <translation>El día (por omisión: hoy).</translation>
    </message>
    <message>
        <source>The month (default: this month).</source>
        <translation>El mes (por omisión: este mes).</translation>
    </message>
    <message>
        <source>The first person.</source>
        <translation>La primera persona.</translation>
    </message>
    <message>
        <source>The second person.</source>
        <translation>La segunda persona.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 an option (&quot;--with&quot;)</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>The first month (default: this month).</source>
        <translation>El primer mes (por omisión: este mes).</translation>
    </message>
    <message>
        <source>The span in years, 1 to 999 (default: as the search window).</source>
        <extracomment>N the value of --years, as the help shows it (&quot;--years &lt;N&gt;&quot;)</extracomment>
        <translation>El periodo en años, de 1 a 999 (por omisión: como la ventana de búsqueda).</translation>
    </message>
    <message>
        <source>Best days: Average at least B percent, 51 to 99 (default: as the search window).</source>
        <extracomment>B the value of --best, as the help shows it (&quot;--best &lt;B&gt;&quot;): keep the letter</extracomment>
        <translation>Mejores días: Media de al menos B por ciento, de 51 a 99 (por omisión: como la ventana de búsqueda).</translation>
    </message>
    <message>
        <source>Worst days: Average at most W percent, 1 to 49 (default: as the search window).</source>
        <extracomment>W the value of --worst, as the help shows it (&quot;--worst &lt;W&gt;&quot;): keep the letter</extracomment>
        <translation>Peores días: Media de como mucho W por ciento, de 1 a 49 (por omisión: como la ventana de búsqueda).</translation>
    </message>
    <message>
        <source>Write the found days as CSV.</source>
        <extracomment>CSV, the form of the output, stays as it is</extracomment>
        <translation>Escribir los días encontrados como CSV.</translation>
    </message>
    <message>
        <source>Write the found days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Escribir los días encontrados como iCalendar.</translation>
    </message>
    <message>
        <source>A person, may be given more than once (default: the first person shown).</source>
        <translation>Una persona; puede darse más de una vez (por omisión: la primera persona mostrada).</translation>
    </message>
    <message>
        <source>The first day (default: today).</source>
        <translation>El primer día (por omisión: hoy).</translation>
    </message>
    <message>
        <source>The span in days, 1 to 36600 (default: 30).</source>
        <translation>El periodo en días, de 1 a 36600 (por omisión: 30).</translation>
    </message>
    <message>
        <source>The span in months, 1 to 1200.</source>
        <translation>El periodo en meses, de 1 a 1200.</translation>
    </message>
    <message>
        <source>Write the crisis days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Escribir los días críticos como iCalendar.</translation>
    </message>
    <message>
        <source>the span would end after the year 9999</source>
        <translation>el periodo terminaría después del año 9999</translation>
    </message>
    <message>
        <source>Pelmora shows biorhythms. Without arguments it opens its window; with a command
it writes the window&apos;s texts to standard output and reads its data only.</source>
        <extracomment>the start of pelmora --help; keep the line break where a line would grow longer than 80 characters</extracomment>
        <translation>Pelmora muestra biorritmos. Sin argumentos abre su ventana; con una orden
escribe los textos de la ventana en la salida estándar y solo lee sus datos.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>the heading of the list of commands in pelmora --help</extracomment>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>&apos;pelmora COMMAND --help&apos; describes the options of a command.
Exit status: 0 done, 1 data error, 2 usage error.</source>
        <extracomment>the end of pelmora --help; COMMAND stands for a command&apos;s name, pelmora and --help are typed as they are</extracomment>
        <translation>«pelmora ORDEN --help» describe las opciones de una orden.
Estado de salida: 0 hecho, 1 error de datos, 2 error de uso.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La orden que se ejecutará.</translation>
    </message>
    <message>
        <source>a command is missing; see pelmora --help</source>
        <extracomment>pelmora --help is typed as it is</extracomment>
        <translation>falta una orden; vea pelmora --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see pelmora --help</source>
        <extracomment>%1 the word given as the command; pelmora --help is typed as it is</extracomment>
        <translation>orden desconocida «%1»; vea pelmora --help</translation>
    </message>
</context>
<context>
    <name>CrisisCalendar</name>
    <message>
        <source>Physical crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crisis física de %1</translation>
    </message>
    <message>
        <source>Emotional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crisis emocional de %1</translation>
    </message>
    <message>
        <source>Intellectual crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crisis intelectual de %1</translation>
    </message>
    <message>
        <source>Intuitional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crisis intuitiva de %1</translation>
    </message>
</context>
<context>
    <name>CrisisReminders</name>
    <message>
        <source>Crisis day for %1</source>
        <extracomment>the title of a reminder, %1 the person&apos;s name</extracomment>
        <translation>Día crítico de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list of cycles: %1 the cycles but the last (separated by &quot;, &quot;), %2 the last one</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 are in crisis tomorrow</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 están en crisis mañana</translation>
    </message>
    <message>
        <source>%1 are in crisis today</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 están en crisis hoy</translation>
    </message>
    <message>
        <source>%1 is in crisis tomorrow</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 está en crisis mañana</translation>
    </message>
    <message>
        <source>%1 is in crisis today</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 está en crisis hoy</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a cycle&apos;s phase today in the tray tip: %1 the cycle, %2 its phase</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pelmora - %1: %2</source>
        <extracomment>the tray tip: %1 the person&apos;s name, %2 the phases of the cycles today</extracomment>
        <translation>Pelmora - %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a reminder no notification could show, in the tray tip: %1 its title, %2 its text</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CurveOptionsDialog</name>
    <message>
        <source>Average line</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Color y grosor de línea</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 a path that names a file where a folder should be</extracomment>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 may not be written</source>
        <extracomment>%1 a folder&apos;s path</extracomment>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>Pelmora cannot save its files in %1: %2.
Changes made now will not be kept.</source>
        <extracomment>%1 the data folder&apos;s path, %2 why (a sentence part such as &quot;/x is not a folder&quot;)</extracomment>
        <translation>Pelmora no puede guardar sus archivos en %1: %2.
Los cambios que haga ahora no se conservarán.</translation>
    </message>
</context>
<context>
    <name>DataLock</name>
    <message>
        <source>Another program holds the data files in %1. Nothing was saved to %2; try again in a moment.</source>
        <extracomment>%1 the data folder&apos;s path, %2 the path of the file that was not saved</extracomment>
        <translation>Otro programa tiene abiertos los archivos de datos de %1. No se guardó nada en %2; inténtelo de nuevo dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read the data folder %1: %2</source>
        <extracomment>%1 the folder&apos;s path, %2 what is wrong with it</extracomment>
        <translation>no se puede leer la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <source>no person is named &apos;%1&apos;</source>
        <extracomment>%1 the name given</extracomment>
        <translation>ninguna persona se llama «%1»</translation>
    </message>
    <message>
        <source>no person is stored yet</source>
        <translation>aún no hay ninguna persona guardada</translation>
    </message>
    <message>
        <source>no person is shown; name one with --person</source>
        <extracomment>--person is typed as it is</extracomment>
        <translation>no se muestra ninguna persona; indique una con --person</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: the date of birth of %2</source>
        <extracomment>%1 the stored date text, %2 the person&apos;s name</extracomment>
        <translation>«%1» no es una fecha válida: la fecha de nacimiento de %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <extracomment>%1 the date text as typed or stored</extracomment>
        <translation>«%1» no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>DayInfoText</name>
    <message>
        <source>Person %1 was not born yet.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>%1 aún no ha nacido.</translation>
    </message>
    <message>
        <source>The real life begins in %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the time until birth in years, months and days, %2 .. %5 the same in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>La vida empieza dentro de %1 (o %2 o %3 o %4 o %5)</translation>
    </message>
    <message>
        <source>Age: %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the age in years, months and days, %2 .. %5 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Edad: %1 (o %2 o %3 o %4 o %5)</translation>
    </message>
    <message>
        <source>Percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Porcentajes de %1 y %2</translation>
    </message>
    <message>
        <source>Phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Fases de %1 y %2</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the day</source>
        <translation>Mostrar el día</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Pelmora met an unexpected error and did not finish what it was doing.</source>
        <translation>Pelmora encontró un error inesperado y no terminó lo que estaba haciendo.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish what Pelmora was doing.</source>
        <translation>No hubo memoria suficiente para terminar lo que Pelmora estaba haciendo.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the settings: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.ini)</extracomment>
        <translation>%1 es el archivo %2 de Pelmora, que guarda la configuración: una exportación no puede sustituirlo.
Elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the persons: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.dat)</extracomment>
        <translation>%1 es el archivo %2 de Pelmora, que guarda las personas: una exportación no puede sustituirlo.
Elija otro archivo.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the lock of the data files: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (.pelmora.lock)</extracomment>
        <translation>%1 es el archivo %2 de Pelmora, que guarda el bloqueo de los archivos de datos: una exportación no puede sustituirlo.
Elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help file not found</source>
        <translation>No se encontró el archivo de ayuda</translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <extracomment>Below &quot;Help file not found&quot;. %1 the paths of the help index, one a line</extracomment>
        <translation>Se buscó en:
%1</translation>
    </message>
</context>
<context>
    <name>ImportPersonsDialog</name>
    <message numerus="yes">
        <source>%n entry</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n needs a change</source>
        <translation>
            <numerusform>%n requiere un cambio</numerusform>
            <numerusform>%n requieren un cambio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need a change</source>
        <translation>
            <numerusform>%n requiere un cambio</numerusform>
            <numerusform>%n requieren un cambio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new person</source>
        <translation>
            <numerusform>%n persona nueva</numerusform>
            <numerusform>%n personas nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new persons</source>
        <translation>
            <numerusform>%n persona nueva</numerusform>
            <numerusform>%n personas nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book ...</source>
        <translation>Leyendo la libreta de direcciones...</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Person %1 already exists.</source>
        <extracomment>%1 the name of a person already stored</extracomment>
        <translation>La persona %1 ya existe.</translation>
    </message>
    <message>
        <source>Another row has the name %1.</source>
        <extracomment>%1 the name of the entry</extracomment>
        <translation>Otra fila tiene el nombre %1.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Already there: update the birth date</source>
        <translation>Ya existe: actualizar la fecha de nacimiento</translation>
    </message>
    <message>
        <source>Already there: skip</source>
        <translation>Ya existe: omitir</translation>
    </message>
    <message>
        <source>Left out: no birthday</source>
        <translation>Omitida: sin cumpleaños</translation>
    </message>
    <message>
        <source>Left out: a birthday without a year</source>
        <translation>Omitida: cumpleaños sin año</translation>
    </message>
    <message>
        <source>Left out: the date cannot be read</source>
        <translation>Omitida: la fecha no se puede leer</translation>
    </message>
    <message>
        <source>Left out: no name</source>
        <translation>Omitida: sin nombre</translation>
    </message>
    <message>
        <source>Needs a change: longer than %1 characters</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Requiere un cambio: más de %1 caracteres</translation>
    </message>
    <message>
        <source>Needs a change: an earlier entry has this name</source>
        <translation>Requiere un cambio: una entrada anterior tiene este nombre</translation>
    </message>
    <message>
        <source>Needs a change: characters a name may not hold</source>
        <translation>Requiere un cambio: caracteres que un nombre no puede tener</translation>
    </message>
</context>
<context>
    <name>PeriodText</name>
    <message>
        <source>Day info - %1</source>
        <extracomment>the caption of the Day information, %1 the selected day with its weekday</extracomment>
        <translation>Información del día - %1</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <extracomment>%1 today&apos;s date with its weekday</extracomment>
        <translation>Hoy es %1</translation>
    </message>
    <message>
        <source>%1, selected day %2</source>
        <extracomment>what a screen reader says of the chart: %1 the displayed month and year, %2 the selected day with its weekday</extracomment>
        <translation>%1, día elegido %2</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Person %1 already exists. Please, choose another name.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La persona %1 ya existe. Elija otro nombre, por favor.</translation>
    </message>
    <message>
        <source>Please, choose another name</source>
        <translation>Elija otro nombre, por favor</translation>
    </message>
</context>
<context>
    <name>PersonName</name>
    <message>
        <source>A name must have 1 to 20 characters, without &quot;[&quot;, &quot;]&quot;, line breaks or other control characters, and without blanks at its start or end.</source>
        <translation>Un nombre debe tener de 1 a 20 caracteres, sin «[», «]», saltos de línea ni otros caracteres de control, y sin espacios al principio ni al final.</translation>
    </message>
</context>
<context>
    <name>PersonStore</name>
    <message>
        <source>The date of birth of %1 cannot be read; open Edit person to correct it.</source>
        <extracomment>%1 the person&apos;s name; Edit person is the menu item that opens the person editor</extracomment>
        <translation>La fecha de nacimiento de %1 no se puede leer; abra Editar persona para corregirla.</translation>
    </message>
    <message>
        <source>Another program renamed or deleted %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Otro programa cambió el nombre de %1 o lo eliminó mientras tanto; no se cambió nada.</translation>
    </message>
    <message>
        <source>Another program added %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Otro programa añadió a %1 mientras tanto; no se cambió nada.</translation>
    </message>
    <message>
        <source>Another program renamed %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s former name, %2 the new one</extracomment>
        <translation>Otro programa cambió el nombre de %1 a %2 mientras tanto; no se cambió nada.</translation>
    </message>
    <message>
        <source>Another program changed the date of birth of %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name, %2 the new date of birth as stored (dd.mm.yyyy)</extracomment>
        <translation>Otro programa cambió la fecha de nacimiento de %1 a %2 mientras tanto; no se cambió nada.</translation>
    </message>
    <message>
        <source>Another program changed the test results or other entries of %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Otro programa cambió los resultados del test u otros datos de %1 mientras tanto; no se cambió nada.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La persona %1 ya existe</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.bmp)&quot;</extracomment>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.png)&quot;</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save biorhythms as picture</source>
        <translation>Guardar biorritmos como imagen</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Export as PDF</source>
        <extracomment>the title of the save dialog of the printed page as a PDF file</extracomment>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.pdf)&quot;</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>%1 (born on %2)</source>
        <extracomment>a person on the printed page: %1 the name, %2 the date of birth</extracomment>
        <translation>%1 (nació el %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two persons&apos; names, %1 the first, %2 the second</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <extracomment>%1 the age in years, months and days</extracomment>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>Lived: %1 or %2 or %3 or %4.</source>
        <extracomment>%1 .. %4 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Vivido: %1 o %2 o %3 o %4.</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Porcentajes de los biorritmos de %1 y %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Porcentajes de los biorritmos de %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Fases de los biorritmos de %1 y %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Fases de los biorritmos de %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Porcentajes de los biorritmos de </translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Fases de los biorritmos de </translation>
    </message>
    <message>
        <source>Printed at %1  %2</source>
        <extracomment>the page&apos;s right header: %1 the date of printing, %2 the time (hh:mm)</extracomment>
        <translation>Impreso el %1  %2</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>the persons line&apos;s first line when it takes more: %1 the first person and the date of birth</extracomment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>the persons line&apos;s middle line when it takes three: the second person follows</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>for %1 and %2</source>
        <extracomment>the persons line under the titles: %1 and %2 each a person and the date of birth</extracomment>
        <translation>de %1 y %2</translation>
    </message>
    <message>
        <source>Personal biorhythms in Standard mode</source>
        <translation>Biorritmos personales en modo estándar</translation>
    </message>
    <message>
        <source>Personal biorhythms in Enhanced mode</source>
        <translation>Biorritmos personales en modo mejorado</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Standard mode</source>
        <translation>Compatibilidad de biorritmos en modo estándar</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Enhanced mode</source>
        <translation>Compatibilidad de biorritmos en modo mejorado</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Compatibilidad de %1 y %2</translation>
    </message>
    <message>
        <source>Compatibility for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Compatibilidad de </translation>
    </message>
    <message>
        <source>%1: %2 - 100%;</source>
        <extracomment>a cycle&apos;s good days in the gradation note: %1 the cycle, %2 the lower bound in percent</extracomment>
        <translation>%1: %2 - 100%;</translation>
    </message>
    <message>
        <source>%1: 0 - %2%;</source>
        <extracomment>a cycle&apos;s bad days in the gradation note: %1 the cycle, %2 the upper bound in percent</extracomment>
        <translation>%1: 0 - %2%;</translation>
    </message>
    <message>
        <source>Following gradation was used to calculate the good and bad days:</source>
        <translation>Graduación usada para calcular los días buenos y malos:</translation>
    </message>
    <message>
        <source>Good days: %1</source>
        <extracomment>%1 the good days&apos; bounds of every cycle</extracomment>
        <translation>Días buenos: %1</translation>
    </message>
    <message>
        <source>Bad days: %1</source>
        <extracomment>%1 the bad days&apos; bounds of every cycle</extracomment>
        <translation>Días malos: %1</translation>
    </message>
    <message>
        <source>Good days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of good days does not fit the printed page</extracomment>
        <translation>Hay demasiados días buenos del componente %1 para una sola página.</translation>
    </message>
    <message>
        <source>Good days list was truncated due for valid printing.</source>
        <translation>La lista de días buenos se ha acortado para poder imprimirla.</translation>
    </message>
    <message>
        <source>Bad days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of bad days does not fit the printed page</extracomment>
        <translation>Hay demasiados días malos del componente %1 para una sola página.</translation>
    </message>
    <message>
        <source>Bad days list was truncated due for valid printing.</source>
        <translation>La lista de días malos se ha acortado para poder imprimirla.</translation>
    </message>
    <message>
        <source>Please check the good and bad days gradation and correct respective values for the days list reduction or uncheck the &quot;Print additional info&quot; button at the section &quot;Options.Show/Print ...&quot;.</source>
        <extracomment>&quot;Print additional info&quot; and &quot;Options.Show/Print ...&quot; name a check box of the display and print options and the menu entry that opens them</extracomment>
        <translation>Revise la graduación de días buenos y malos y corrija sus valores para acortar la lista de días, o desmarque la casilla «Imprimir “Información adicional”» en «Opciones &gt; Pantalla e impresión».</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a legend entry in Compatibility mode: %1 the component, %2 the person&apos;s name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Following biorhythms were used to calculate the average line: </source>
        <translation>Biorritmos usados para calcular la línea media: </translation>
    </message>
    <message>
        <source>Average line best day of month: </source>
        <translation>Mejor día del mes de la línea media: </translation>
    </message>
    <message>
        <source>Average line worst day of month: </source>
        <translation>Peor día del mes de la línea media: </translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>why a data file is not read: %1 the largest size it may have, in MiB</extracomment>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be stored in %2: it holds a character or a blank that the file cannot keep in that place.</source>
        <extracomment>%1 the text refused (a name or a value), %2 the file&apos;s path</extracomment>
        <translation>«%1» no se puede guardar en %2: contiene un carácter o un espacio que el archivo no puede conservar en ese lugar.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
Pelmora leaves this file as it is and cannot save changes to it.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read (the system&apos;s words, or &quot;not a regular file&quot;)</extracomment>
        <translation>No se puede leer %1: %2.
Pelmora deja este archivo como está y no puede guardar cambios en él.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>why a data file is not read: it is a device, a FIFO or a socket</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>Do you smile and laugh as often as other people?</source>
        <translation>¿Sonríe y ríe tan a menudo como los demás?</translation>
    </message>
    <message>
        <source>Do you want people to think about you better that you are?</source>
        <translation>¿Quiere que los demás piensen de usted mejor de lo que es?</translation>
    </message>
    <message>
        <source>Do you guess the right answer quickly when playing different games?</source>
        <translation>¿Adivina rápido la respuesta correcta cuando juega a distintos juegos?</translation>
    </message>
    <message>
        <source>Do you smoke?</source>
        <translation>¿Fuma?</translation>
    </message>
    <message>
        <source>Do you get irritated by small things?</source>
        <translation>¿Le irritan las pequeñas cosas?</translation>
    </message>
    <message>
        <source>Do you sometimes pretend to know more than you do?</source>
        <translation>¿Finge a veces saber más de lo que sabe?</translation>
    </message>
    <message>
        <source>Have you been ill more than twice in the last year?</source>
        <translation>¿Ha enfermado más de dos veces en el último año?</translation>
    </message>
    <message>
        <source>Do you stay calm when someone criticises you?</source>
        <translation>¿Mantiene la calma cuando alguien le critica?</translation>
    </message>
    <message>
        <source>Do you often know who is calling before you answer the phone?</source>
        <translation>¿Sabe a menudo quién llama antes de contestar al teléfono?</translation>
    </message>
    <message>
        <source>Do you often feel tired in the afternoon?</source>
        <translation>¿Siente cansancio a menudo por la tarde?</translation>
    </message>
    <message>
        <source>Does your mood change several times a day?</source>
        <translation>¿Cambia su humor varias veces al día?</translation>
    </message>
    <message>
        <source>Do you always admit your mistakes at once?</source>
        <translation>¿Admite siempre sus errores enseguida?</translation>
    </message>
    <message>
        <source>Have your first impressions of people usually proved right?</source>
        <translation>¿Suelen acertar sus primeras impresiones de las personas?</translation>
    </message>
    <message>
        <source>Do you catch colds easily?</source>
        <translation>¿Se resfría con facilidad?</translation>
    </message>
    <message>
        <source>Do you take offence easily?</source>
        <translation>¿Se ofende con facilidad?</translation>
    </message>
    <message>
        <source>Does your strength vary much from one day to the next?</source>
        <translation>¿Varían mucho sus fuerzas de un día para otro?</translation>
    </message>
    <message>
        <source>Do you always tell the truth, even when it costs you?</source>
        <translation>¿Dice siempre la verdad, aunque le cueste?</translation>
    </message>
    <message>
        <source>Do you sometimes feel that something is about to happen before it does?</source>
        <translation>¿Siente a veces que algo va a pasar antes de que pase?</translation>
    </message>
    <message>
        <source>Do you do sports or exercise at least twice a week?</source>
        <translation>¿Hace deporte o ejercicio al menos dos veces por semana?</translation>
    </message>
    <message>
        <source>Do sad films or books bring you to tears?</source>
        <translation>¿Le hacen llorar las películas o los libros tristes?</translation>
    </message>
    <message>
        <source>Does praise from others matter much to you?</source>
        <translation>¿Le importan mucho los elogios de los demás?</translation>
    </message>
    <message>
        <source>Do you consider yourself a lucky person?</source>
        <translation>¿Se considera una persona con suerte?</translation>
    </message>
    <message>
        <source>Do you sleep well most nights?</source>
        <translation>¿Duerme bien la mayoría de las noches?</translation>
    </message>
    <message>
        <source>Do you lose your temper in traffic?</source>
        <translation>¿Pierde los nervios en el tráfico?</translation>
    </message>
    <message>
        <source>Do you worry about what other people say about you?</source>
        <translation>¿Le preocupa lo que los demás dicen de usted?</translation>
    </message>
    <message>
        <source>Do you sometimes feel dizzy when you stand up quickly?</source>
        <translation>¿Se marea a veces cuando se levanta deprisa?</translation>
    </message>
    <message>
        <source>Do you trust your hunches when you have to decide quickly?</source>
        <translation>¿Se fía de sus corazonadas cuando tiene que decidir deprisa?</translation>
    </message>
    <message>
        <source>Do you get headaches when the weather changes?</source>
        <translation>¿Le duele la cabeza cuando cambia el tiempo?</translation>
    </message>
    <message>
        <source>Do you worry for a long time after a quarrel?</source>
        <translation>¿Le preocupa una discusión durante mucho tiempo?</translation>
    </message>
    <message>
        <source>Do you find it hard to accept criticism?</source>
        <translation>¿Le cuesta aceptar las críticas?</translation>
    </message>
    <message>
        <source>Have you ever dreamt of something that later came true?</source>
        <translation>¿Ha soñado alguna vez algo que luego se hizo realidad?</translation>
    </message>
    <message>
        <source>Do you feel your heartbeat after climbing a few flights of stairs?</source>
        <translation>¿Nota los latidos del corazón después de subir unos cuantos tramos de escalera?</translation>
    </message>
    <message>
        <source>Do noisy neighbours spoil your whole day?</source>
        <translation>¿Le estropean todo el día unos vecinos ruidosos?</translation>
    </message>
    <message>
        <source>Are you content with the person you are?</source>
        <translation>¿Está a gusto con la persona que es?</translation>
    </message>
    <message>
        <source>Do you often need a rest after a meal?</source>
        <translation>¿Necesita a menudo descansar después de comer?</translation>
    </message>
    <message>
        <source>Do you often find lost things by following a sudden feeling?</source>
        <translation>¿Encuentra a menudo cosas perdidas siguiendo un presentimiento repentino?</translation>
    </message>
    <message>
        <source>Do you wake up rested in the morning?</source>
        <translation>¿Por la mañana se despierta con la sensación de haber descansado?</translation>
    </message>
    <message>
        <source>Do you feel low for no clear reason now and then?</source>
        <translation>¿Se siente sin ánimo de vez en cuando sin un motivo claro?</translation>
    </message>
    <message>
        <source>Do you sometimes make a story sound better than it was?</source>
        <translation>¿Adorna a veces una historia para que suene mejor de lo que fue?</translation>
    </message>
    <message>
        <source>Do you sense the mood of a room as soon as you enter it?</source>
        <translation>¿Percibe el ambiente de una sala nada más entrar en ella?</translation>
    </message>
    <message>
        <source>Can you work hard physically for a whole day?</source>
        <translation>¿Puede hacer un trabajo físico duro durante todo un día?</translation>
    </message>
    <message>
        <source>Are you upset when plans change at the last moment?</source>
        <translation>¿Le molesta que los planes cambien en el último momento?</translation>
    </message>
    <message>
        <source>Do you often compare yourself with other people?</source>
        <translation>¿Se compara a menudo con los demás?</translation>
    </message>
    <message>
        <source>Have you ever won a prize in a lottery or a draw?</source>
        <translation>¿Ha ganado alguna vez un premio en una lotería o un sorteo?</translation>
    </message>
    <message>
        <source>Does your appetite change much from day to day?</source>
        <translation>¿Cambia mucho su apetito de un día para otro?</translation>
    </message>
    <message>
        <source>Do you find it hard to hide your feelings?</source>
        <translation>¿Le cuesta ocultar sus sentimientos?</translation>
    </message>
    <message>
        <source>Do you keep your word even in small things?</source>
        <translation>¿Cumple su palabra incluso en las cosas pequeñas?</translation>
    </message>
    <message>
        <source>Do you have days when everything seems to tire you?</source>
        <translation>¿Tiene días en que todo parece cansarle?</translation>
    </message>
    <message>
        <source>Do you often think of a person shortly before you meet him or her?</source>
        <translation>¿Piensa a menudo en una persona poco antes de encontrársela?</translation>
    </message>
    <message>
        <source>Do you drink more than two cups of coffee a day?</source>
        <translation>¿Toma más de dos tazas de café al día?</translation>
    </message>
    <message>
        <source>Do you get nervous while waiting for someone who is late?</source>
        <translation>¿Se impacienta cuando espera a alguien que llega tarde?</translation>
    </message>
    <message>
        <source>Can you laugh at yourself easily?</source>
        <translation>¿Se ríe de sí mismo con facilidad?</translation>
    </message>
    <message>
        <source>Do other people&apos;s moods rub off on you?</source>
        <translation>¿Se le contagia el humor de los demás?</translation>
    </message>
    <message>
        <source>Do you sometimes avoid a place because of a bad feeling you cannot explain?</source>
        <translation>¿Evita a veces un lugar por una mala sensación que no sabe explicar?</translation>
    </message>
    <message>
        <source>Do you have trouble falling asleep?</source>
        <translation>¿Le cuesta conciliar el sueño?</translation>
    </message>
    <message>
        <source>Does a bad night make you short-tempered the next day?</source>
        <translation>¿Una mala noche le pone de mal humor al día siguiente?</translation>
    </message>
    <message>
        <source>Do you feel at ease when others know more than you?</source>
        <translation>¿Se siente a gusto cuando otros saben más que usted?</translation>
    </message>
    <message>
        <source>Do your joints or back ache now and then?</source>
        <translation>¿Le duelen las articulaciones o la espalda de vez en cuando?</translation>
    </message>
    <message>
        <source>Do you sometimes regret words said in anger?</source>
        <translation>¿Se arrepiente a veces de palabras dichas con enfado?</translation>
    </message>
    <message>
        <source>Do you feel fit most of the time?</source>
        <translation>¿Se siente en forma la mayor parte del tiempo?</translation>
    </message>
    <message>
        <source>Do crowds make you restless?</source>
        <translation>¿Le inquietan las multitudes?</translation>
    </message>
    <message>
        <source>Do you often guess the end of a film long before it comes?</source>
        <translation>¿Adivina a menudo el final de una película mucho antes de que llegue?</translation>
    </message>
    <message>
        <source>Do you get out of breath quickly when you run?</source>
        <translation>¿Se queda sin aliento enseguida cuando corre?</translation>
    </message>
    <message>
        <source>Are you easily moved by music?</source>
        <translation>¿Le conmueve fácilmente la música?</translation>
    </message>
    <message>
        <source>Do you feel the cold more than other people?</source>
        <translation>¿Siente el frío más que los demás?</translation>
    </message>
    <message>
        <source>Would you give back extra change that a cashier gave you by mistake?</source>
        <translation>¿Devolvería el cambio de más que un cajero le diera por error?</translation>
    </message>
    <message>
        <source>Do you feel anxious before important events?</source>
        <translation>¿Siente ansiedad antes de los acontecimientos importantes?</translation>
    </message>
    <message>
        <source>Do things tend to work out for you when you follow your instinct?</source>
        <translation>¿Le suelen salir bien las cosas cuando sigue su instinto?</translation>
    </message>
    <message>
        <source>Do you sit for most of your working day?</source>
        <translation>¿Pasa sentado la mayor parte de su jornada laboral?</translation>
    </message>
    <message>
        <source>Can you say that you are satisfied with your life in general?</source>
        <translation>¿Puede decir que, en general, su vida le satisface?</translation>
    </message>
    <message>
        <source>You have answered all questions.
Thank you for patience!
______________________
Influence of biorhythm components
on your general conditions:

Physical  		%1%
Emotional		%2%
Intellectual	%3%
Intuitional		%4%</source>
        <extracomment>%1 .. %4 the scores in percent of Physical, Emotional, Intellectual and Intuitional; the tabs line the scores up</extracomment>
        <translation>Ha respondido a todas las preguntas.
¡Gracias por su paciencia!
______________________
Influencia de los componentes del biorritmo
en su estado general:

Físico    		%1%
Emocional		%2%
Intelectual	%3%
Intuitivo		%4%</translation>
    </message>
</context>
<context>
    <name>QuestionnaireDialog</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 the number of the question shown, %2 the number of questions</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>La búsqueda terminaría después del año 9999.</translation>
    </message>
    <message>
        <source>The search start is not a valid month.</source>
        <translation>El inicio de la búsqueda no es un mes válido.</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start search</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Search in progress...</source>
        <translation>Buscando...</translation>
    </message>
</context>
<context>
    <name>SearchExport</name>
    <message>
        <source>Best days</source>
        <translation>Mejores días</translation>
    </message>
    <message>
        <source>Worst days</source>
        <translation>Peores días</translation>
    </message>
    <message>
        <source>Best days (%1)</source>
        <extracomment>the head of the list of best days after a search, %1 how many were found</extracomment>
        <translation>Mejores días (%1)</translation>
    </message>
    <message>
        <source>Worst days (%1)</source>
        <extracomment>the head of the list of worst days after a search, %1 how many were found</extracomment>
        <translation>Peores días (%1)</translation>
    </message>
    <message>
        <source>Best day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Mejor día (Media %2%)</translation>
    </message>
    <message>
        <source>Worst day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Peor día (Media %2%)</translation>
    </message>
    <message>
        <source>Best day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Mejor día de %1 (Media %2%)</translation>
    </message>
    <message>
        <source>Worst day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Peor día de %1 (Media %2%)</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativa</translation>
    </message>
    <message>
        <source>Crisis</source>
        <translation>Crisis</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>January</source>
        <comment>in a date</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>in a date</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>in a date</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>in a date</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>in a date</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>in a date</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>in a date</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>in a date</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>in a date</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>in a date</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>in a date</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>in a date</comment>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>%1 the weekday, %2 the month as in a date, %3 the day in two digits, %4 the year, %5 the day without a leading zero</extracomment>
        <translation>%1, %5 de %2 de %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the month standing alone, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a day without its weekday (the search&apos;s lists, the printed page): %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
        <translation>%4 de %1 de %3</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>%1 the years, %2 the months, %3 the days, each with its word</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1</source>
        <comment>first day of a month</comment>
        <extracomment>the first day of a month in a date, where the day has no leading zero</extracomment>
        <translation>1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage, %1 the number</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>(select the person)</source>
        <extracomment>the caption of a person label that names nobody</extracomment>
        <translation>(seleccione la persona)</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <extracomment>time lived: %1 the number of days, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <extracomment>time lived: %1 the number of hours, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <extracomment>time lived: %1 the number of minutes, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>time lived: %1 the number of seconds, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore program</source>
        <translation>Restaurar el programa</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Acerca de Pelmora</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation>pelmora: la ventana abierta tiene un diálogo abierto; el archivo no se abrió
</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>pelmora: unable to write to standard output
</source>
        <translation>pelmora: no se puede escribir en la salida estándar
</translation>
    </message>
</context>
<context>
    <name>pelmora::chart::MonthChart</name>
    <message>
        <source>Minimun must be greater than zero when LogScale is activated</source>
        <translation>El mínimo debe ser mayor que cero cuando la escala logarítmica está activada</translation>
    </message>
    <message>
        <source>Size must be greater than zero</source>
        <translation>El tamaño debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Log Base must be greater than one</source>
        <translation>La base logarítmica debe ser mayor que uno</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the scale label at the bottom of the phases&apos; scale</extracomment>
        <translation>mín</translation>
    </message>
    <message>
        <source>crisis</source>
        <extracomment>the scale label in the middle of the phases&apos; scale, where the curves cross</extracomment>
        <translation>crisis</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>the scale label at the top of the phases&apos; scale</extracomment>
        <translation>máx</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::TypeAheadMenu</name>
    <message>
        <source>Type to filter</source>
        <translation>Escriba para filtrar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>%1 more: type to narrow the list</source>
        <extracomment>%1 the number of names not listed</extracomment>
        <translation>%1 más: escriba para acotar la lista</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::WrappingSpinBox</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
</context>
<context>
    <name>pelmora::desktop::HelpWindow</name>
    <message>
        <source>Pelmora help</source>
        <translation>Ayuda de Pelmora</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ButtonBar</name>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CrisisExportDialog</name>
    <message>
        <source>Export crisis days</source>
        <translation>Exportar días críticos</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how the first day is shown, in Qt&apos;s date format letters (yyyy, MM, dd)</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CurveOptionsDialog</name>
    <message>
        <source>Following biorhythm will be used to calculate average line:</source>
        <translation>Biorritmos que se usarán para calcular la línea media:</translation>
    </message>
    <message>
        <source>use test results to calculate average line</source>
        <translation>usar los resultados del test para calcular la línea media</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>Grosor de %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::DisplayOptionsDialog</name>
    <message>
        <source>Display and print </source>
        <translation>Pantalla e impresión </translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Start minimized on Tray</source>
        <translation>Iniciar minimizado en la bandeja</translation>
    </message>
    <message>
        <source>Display &quot;Day info&quot;</source>
        <translation>Mostrar «Información del día»</translation>
    </message>
    <message>
        <source>Display &quot;Additional info&quot;</source>
        <translation>Mostrar «Información adicional»</translation>
    </message>
    <message>
        <source>Print &quot;Day info&quot;</source>
        <translation>Imprimir «Información del día»</translation>
    </message>
    <message>
        <source>Print &quot;Additional info&quot;</source>
        <translation>Imprimir «Información adicional»</translation>
    </message>
    <message>
        <source>Print footer</source>
        <translation>Imprimir pie de página</translation>
    </message>
    <message>
        <source>Color print</source>
        <translation>Impresión en color</translation>
    </message>
    <message>
        <source>Choose font for printing</source>
        <translation>Elegir la fuente de impresión</translation>
    </message>
    <message>
        <source>%1 is not installed; printing uses %2.</source>
        <extracomment>%1 the font chosen for printing, %2 the font printed in instead</extracomment>
        <translation>%1 no está instalada; se imprime con %2.</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::GradationDialog</name>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Graduación de días buenos y malos</translation>
    </message>
    <message>
        <source>Range of good days, % </source>
        <translation>Rango de días buenos, % </translation>
    </message>
    <message>
        <source>Range of bad days, %</source>
        <translation>Rango de días malos, %</translation>
    </message>
    <message>
        <source>%1 good from</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1: buenos desde</translation>
    </message>
    <message>
        <source>%1 bad to</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1: malos hasta</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>a 100%</translation>
    </message>
    <message>
        <source>from 0% to</source>
        <extracomment>before the field of the bad days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>de 0% a</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPersonsDialog</name>
    <message>
        <source>Import persons from %1</source>
        <extracomment>%1 the name of the file imported from</extracomment>
        <translation>Importar personas de %1</translation>
    </message>
    <message>
        <source>&amp;Name column</source>
        <translation>Columna de &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Birth date column</source>
        <translation>Columna de &amp;fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date &amp;format</source>
        <translation>F&amp;ormato de fecha</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>%1: %2 added, %3 already there, %4, %5 left out.</source>
        <extracomment>%1 the number of entries (&quot;3 entries&quot;), %2 .. %5 numbers of them, %4 says how many need a change (&quot;1 needs a change&quot;)</extracomment>
        <translation>%1: nuevas %2, ya existentes %3, %4, omitidas %5.</translation>
    </message>
    <message>
        <source>Import writes %1 and updates the birth date of %2.</source>
        <extracomment>%1 the number of new persons (&quot;2 new persons&quot;), %2 of persons (&quot;1 person&quot;)</extracomment>
        <translation>«Importar» añade %1 y actualiza la fecha de nacimiento de %2.</translation>
    </message>
    <message>
        <source> %1 must be changed or unticked first.</source>
        <extracomment>follows the sentence before; %1 the number of rows (&quot;2 rows&quot;)</extracomment>
        <translation> Antes hay que cambiar o desmarcar %1.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported. The preview now shows the persons as they are.</source>
        <translation>Otro programa añadió personas mientras tanto; no se importó nada. La vista previa muestra ahora las personas tal como están.</translation>
    </message>
    <message>
        <source>%1 added, %2 updated.</source>
        <extracomment>%1 the number of persons added (&quot;2 persons&quot;), %2 the number updated</extracomment>
        <translation>Añadidas: %1; actualizadas: %2.</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Importar personas</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué pasará</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Copy person %1</source>
        <extracomment>%1 the name of the person copied</extracomment>
        <translation>Copiar persona %1</translation>
    </message>
    <message>
        <source>Edit person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Editar persona %1</translation>
    </message>
    <message>
        <source>Stored date: %1</source>
        <extracomment>%1 the birth date as the person file holds it, which cannot be read</extracomment>
        <translation>Fecha guardada: %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonTickList</name>
    <message>
        <source>Type to filter</source>
        <translation>Escriba para filtrar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonsDialog</name>
    <message>
        <source>Persons</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Fechas de nacimiento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Eliminar persona</translation>
    </message>
    <message>
        <source>Copy person</source>
        <translation>Copiar persona</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by date of birth</source>
        <translation>Ordenar por fecha de nacimiento</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Hacer el test</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Ver/editar resultados del test</translation>
    </message>
    <message>
        <source>Export person ...</source>
        <translation>Exportar persona...</translation>
    </message>
    <message>
        <source>Delete person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Eliminar persona %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the person %1?</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>¿Seguro que quiere eliminar a la persona %1?</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::QuestionnaireDialog</name>
    <message>
        <source>Test to %1</source>
        <extracomment>%1 the name of the person who takes the test</extracomment>
        <translation>Test de %1</translation>
    </message>
    <message>
        <source>Please answer the question - are you Agree or Disagree?</source>
        <translation>Responda a la pregunta: ¿está de acuerdo o no?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>&amp;Yes (I am agree)</source>
        <translation>&amp;Sí (estoy de acuerdo)</translation>
    </message>
    <message>
        <source>&amp;No (I am disagree)</source>
        <translation>&amp;No (no estoy de acuerdo)</translation>
    </message>
    <message>
        <source>Use Yes/No button for quick jump to the next question</source>
        <translation>Pasar a la pregunta siguiente al pulsar Sí o No</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Test is over</source>
        <translation>Test terminado</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Remind of the crisis days of</source>
        <translation>Recordar los días críticos de</translation>
    </message>
    <message>
        <source>Persons to remind of</source>
        <translation>Personas que recordar</translation>
    </message>
    <message>
        <source>Crisis days of</source>
        <translation>Días críticos de</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>El mismo día</translation>
    </message>
    <message>
        <source>The day before</source>
        <translation>El día antes</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::SearchWindow</name>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Búsqueda de los mejores y peores días</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export iCalendar...</source>
        <translation>Exportar iCalendar...</translation>
    </message>
    <message>
        <source>Best days from</source>
        <translation>Mejores días desde</translation>
    </message>
    <message>
        <source>Worst days to</source>
        <translation>Peores días hasta</translation>
    </message>
    <message>
        <source>Range of best days, %</source>
        <translation>Rango de los mejores días, %</translation>
    </message>
    <message>
        <source>Range of worst days, %</source>
        <translation>Rango de los peores días, %</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>a 100%</translation>
    </message>
    <message>
        <source>from  0%  to</source>
        <extracomment>before the field of the worst days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>de  0%  a</translation>
    </message>
    <message>
        <source>Search since month</source>
        <translation>Mes de inicio de la búsqueda</translation>
    </message>
    <message>
        <source>Search since year</source>
        <translation>Año de inicio de la búsqueda</translation>
    </message>
    <message>
        <source>Years forward</source>
        <translation>Años hacia delante</translation>
    </message>
    <message>
        <source>Search since</source>
        <translation>Buscar desde</translation>
    </message>
    <message>
        <source>Export the found days as CSV</source>
        <translation>Exportar los días encontrados como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the found days as iCalendar</source>
        <translation>Exportar los días encontrados como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::TestResultsDialog</name>
    <message>
        <source>Influence of biorhythm components
on your general conditions:</source>
        <extracomment>the heading over the four results; the line break stays</extracomment>
        <translation>Influencia de los componentes del biorritmo
en su estado general:</translation>
    </message>
    <message>
        <source>Test results for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Resultados del test de %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::InfoArea</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Day info and Additional info</source>
        <translation>Información del día e información adicional</translation>
    </message>
    <message>
        <source>Divider between the Day information and the Additional info</source>
        <translation>Separador entre la información del día y la información adicional</translation>
    </message>
    <message>
        <source>Day info</source>
        <translation>Información del día</translation>
    </message>
    <message>
        <source>Day info heading</source>
        <translation>Encabezado de la información del día</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Additional info heading</source>
        <translation>Encabezado de la información adicional</translation>
    </message>
    <message>
        <source>Additional info contents</source>
        <translation>Contenido de la información adicional</translation>
    </message>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Búsqueda de los mejores y peores días</translation>
    </message>
    <message>
        <source>Line above the search</source>
        <translation>Línea sobre la búsqueda</translation>
    </message>
    <message>
        <source>Good and bad days</source>
        <translation>Días buenos y malos</translation>
    </message>
    <message>
        <source>Cycle of the lists</source>
        <translation>Ciclo de las listas</translation>
    </message>
    <message>
        <source>List headings</source>
        <translation>Encabezados de las listas</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Días buenos</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Días malos</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::MainWindow</name>
    <message>
        <source>Export the crisis days as iCalendar</source>
        <translation>Exportar los días críticos como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>The language you chose is shown when Pelmora starts next.</source>
        <translation>El idioma elegido se mostrará la próxima vez que se inicie Pelmora.</translation>
    </message>
    <message>
        <source>Are you sure to restore all options to default?</source>
        <translation>¿Seguro que quiere restablecer todas las opciones a sus valores predeterminados?</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Mode and persons</source>
        <translation>Modo y personas</translation>
    </message>
    <message>
        <source>Chart and its month</source>
        <translation>Gráfico y su mes</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Gráfico de biorritmos</translation>
    </message>
    <message>
        <source>Curves shown</source>
        <translation>Curvas mostradas</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Mes y año</translation>
    </message>
    <message>
        <source>Chart and information</source>
        <translation>Gráfico e información</translation>
    </message>
    <message>
        <source>Divider between the chart and the information</source>
        <translation>Separador entre el gráfico y la información</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>%1

The settings (such as the window&apos;s size and place) were not saved. Try again, or end Pelmora without saving them?</source>
        <extracomment>%1 why the settings file could not be written</extracomment>
        <translation>%1

La configuración (como el tamaño y la posición de la ventana) no se guardó. ¿Quiere intentarlo de nuevo o cerrar Pelmora sin guardarla?</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Archivos vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>not a file</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: not a file.&quot;</extracomment>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: larger than 16 MiB.&quot;</extracomment>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv)</source>
        <translation>Libretas de direcciones (*.vcf *.vcard *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export persons</source>
        <translation>Exportar personas</translation>
    </message>
    <message>
        <source>There are no persons to export.</source>
        <translation>No hay personas que exportar.</translation>
    </message>
    <message>
        <source>Reading the persons ...</source>
        <translation>Leyendo las personas...</translation>
    </message>
    <message>
        <source>Writing the persons ...</source>
        <translation>Escribiendo las personas...</translation>
    </message>
    <message>
        <source>Pelmora - %1</source>
        <extracomment>The window&apos;s title. %1 the mode, &quot;Personal biorhythms in Standard mode&quot;</extracomment>
        <translation>Pelmora - %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::NavigationBar</name>
    <message>
        <source>Prev Year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Prev Month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Click to select the period</source>
        <translation>Haga clic para elegir el periodo</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Año siguiente</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PeriodDialog</name>
    <message>
        <source>Period select</source>
        <translation>Seleccionar periodo</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Set the current period - %1</source>
        <extracomment>%1 today&apos;s month and year, &quot;September 1999&quot;</extracomment>
        <translation>Ir al periodo actual - %1</translation>
    </message>
    <message>
        <source>Set selected period - %1</source>
        <extracomment>%1 the chosen month and year, &quot;September 1999&quot;</extracomment>
        <translation>Ir al periodo elegido - %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PersonBar</name>
    <message>
        <source>Click to select the person</source>
        <translation>Haga clic para elegir la persona</translation>
    </message>
    <message>
        <source>Biorhythms for </source>
        <extracomment>Before the first person&apos;s name: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation>Biorritmos de </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the two persons&apos; names: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Hacer el test</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Ver/editar resultados del test</translation>
    </message>
    <message>
        <source>born on %1</source>
        <extracomment>%1 the date of birth, &quot;Tuesday, September 07, 1999&quot;</extracomment>
        <translation>nació el %1</translation>
    </message>
    <message>
        <source>Press to choose another person in place of %1, %2</source>
        <extracomment>Read to a screen reader user. %1 the person&apos;s name, %2 &quot;born on &lt;date&gt;&quot;</extracomment>
        <translation>Pulse para elegir otra persona en lugar de %1, %2</translation>
    </message>
    <message>
        <source>Switch to Compatibility mode</source>
        <translation>Cambiar al modo de compatibilidad</translation>
    </message>
    <message>
        <source>Switch to Personal mode</source>
        <translation>Cambiar al modo personal</translation>
    </message>
    <message>
        <source>Switch to Enhanced mode</source>
        <translation>Cambiar al modo mejorado</translation>
    </message>
    <message>
        <source>Switch to Standard mode</source>
        <translation>Cambiar al modo estándar</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::TopBar</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu&apos;s title; Alt and its first letter open the menu, as for the other two titles.</extracomment>
        <translation>Ayuda </translation>
    </message>
    <message>
        <source>Persons ...</source>
        <translation>Personas...</translation>
    </message>
    <message>
        <source>Import persons ...</source>
        <translation>Importar personas...</translation>
    </message>
    <message>
        <source>Export persons ...</source>
        <translation>Exportar personas...</translation>
    </message>
    <message>
        <source>Save as picture ...</source>
        <translation>Guardar como imagen...</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Export as PDF ...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Export crisis days ...</source>
        <translation>Exportar días críticos...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Average line</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Color y grosor de línea</translation>
    </message>
    <message>
        <source>Display and print</source>
        <translation>Pantalla e impresión</translation>
    </message>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Graduación de días buenos y malos</translation>
    </message>
    <message>
        <source>Reminders ...</source>
        <translation>Recordatorios...</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Pelmora help system</source>
        <translation>Sistema de ayuda de Pelmora</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Acerca de Pelmora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Seguir el escritorio</translation>
    </message>
</context>
</TS>
