<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for FreeBSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the name of the operating system&apos;s kernel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional analyzing biorhythms program </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdditionalInfoText</name>
    <message>
        <source>Additional info - %1</source>
        <extracomment>the caption of the area, %1 the displayed month and year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percents</source>
        <extracomment>a column head of the compatibility table: how closely the cycles run together</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <extracomment>a column head of the compatibility table: how many days the cycles are apart</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>the days two persons&apos; cycles are apart (English keeps &quot;days&quot; for every number)</extracomment>
        <translation type="unfinished">
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance of biorhythms for the current month is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive phase</source>
        <extracomment>a column head of the month balance: the share of the month in the positive phase</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative phase</source>
        <extracomment>a column head of the month balance: the share of the month in the negative phase</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info - persons compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day of the displayed month in a list: %1 the weekday, %2 the day in two digits, %3 the day without a leading zero</extracomment>
        <translation type="unfinished">%4. %1 %2 {1,?}</translation>
    </message>
</context>
<context>
    <name>BirthdayText</name>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>the order of a date&apos;s numbers, year first: the letters for year, month and day in the language (German jjjj-mm-tt), the &quot;-&quot; kept</extracomment>
        <translation>jjjj-mm-tt</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <extracomment>the order of a date&apos;s numbers, day first: the letters for day, month and year in the language (German tt.mm.jjjj), the &quot;.&quot; kept</extracomment>
        <translation>tt.mm.jjjj</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>the order of a date&apos;s numbers, month first: the letters for month, day and year in the language (German mm/tt/jjjj), the &quot;/&quot; kept</extracomment>
        <translation>mm/tt/jjjj</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The Day information of one day.</source>
        <translation>Die Tagesinformation eines Tages.</translation>
    </message>
    <message>
        <source>The Additional info of one month.</source>
        <translation>Die Zusatzinfo eines Monats.</translation>
    </message>
    <message>
        <source>The compatibility of two persons.</source>
        <translation>Die Übereinstimmung zweier Personen.</translation>
    </message>
    <message>
        <source>The best and worst days of a span of years.</source>
        <translation>Die besten und schlechtesten Tage eines Zeitraums von Jahren.</translation>
    </message>
    <message>
        <source>The crisis days of each cycle in a span of days.</source>
        <translation>Die Krisentage jedes Zyklus in einem Zeitraum von Tagen.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <extracomment>%1 the option (&quot;--date&quot;), %2 the value given; YYYY-MM-DD is the form the option takes and stays as it is</extracomment>
        <translation>%1: „%2“ ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month of the form YYYY-MM</source>
        <extracomment>%1 the option (&quot;--month&quot;), %2 the value given; YYYY-MM is the form the option takes and stays as it is</extracomment>
        <translation>%1: „%2“ ist kein Monat der Form YYYY-MM</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <extracomment>%1 the option (&quot;--years&quot;), %2 the value given, %3 and %4 the lowest and the highest number it takes</extracomment>
        <translation>%1: „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>Write the facts as JSON.</source>
        <extracomment>JSON, the form of the output, stays as it is</extracomment>
        <translation>Die Angaben als JSON ausgeben.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the value of --person and --with in the help, &quot;--person &lt;NAME&gt;&quot;; capitals, no blanks</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Der Befehl.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>The person (default: the first person shown).</source>
        <translation>Die Person (Vorgabe: die erste angezeigte Person).</translation>
    </message>
    <message>
        <source>The shape of the curves: standard or enhanced (default: as the window).</source>
        <extracomment>standard and enhanced are the values of --shape, typed as they are</extracomment>
        <translation>Die Kurvenform: standard oder enhanced (Vorgabe: wie im Fenster).</translation>
    </message>
    <message>
        <source>--shape: &apos;%1&apos; is neither standard nor enhanced</source>
        <extracomment>%1 the value given; standard and enhanced are the values --shape takes, typed as they are</extracomment>
        <translation>--shape: „%1“ ist weder standard noch enhanced</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 two options (&quot;--csv&quot;, &quot;--ics&quot;)</extracomment>
        <translation>%1 und %2 schließen einander aus</translation>
    </message>
    <message>
        <source>The day (default: today).</source>
        <translation>Der Tag (Vorgabe: heute).</translation>
    </message>
    <message>
        <source>The month (default: this month).</source>
        <translation>Der Monat (Vorgabe: der laufende Monat).</translation>
    </message>
    <message>
        <source>The first person.</source>
        <translation>Die erste Person.</translation>
    </message>
    <message>
        <source>The second person.</source>
        <translation>Die zweite Person.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 an option (&quot;--with&quot;)</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>The first month (default: this month).</source>
        <translation>Der erste Monat (Vorgabe: der laufende Monat).</translation>
    </message>
    <message>
        <source>The span in years, 1 to 999 (default: as the search window).</source>
        <extracomment>N the value of --years, as the help shows it (&quot;--years &lt;N&gt;&quot;)</extracomment>
        <translation>Der Zeitraum in Jahren, 1 bis 999 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Best days: Average at least B percent, 51 to 99 (default: as the search window).</source>
        <extracomment>B the value of --best, as the help shows it (&quot;--best &lt;B&gt;&quot;): keep the letter</extracomment>
        <translation>Beste Tage: Durchschnitt mindestens B Prozent, 51 bis 99 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Worst days: Average at most W percent, 1 to 49 (default: as the search window).</source>
        <extracomment>W the value of --worst, as the help shows it (&quot;--worst &lt;W&gt;&quot;): keep the letter</extracomment>
        <translation>Schlechteste Tage: Durchschnitt höchstens W Prozent, 1 bis 49 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Write the found days as CSV.</source>
        <extracomment>CSV, the form of the output, stays as it is</extracomment>
        <translation>Die gefundenen Tage als CSV ausgeben.</translation>
    </message>
    <message>
        <source>Write the found days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Die gefundenen Tage als iCalendar ausgeben.</translation>
    </message>
    <message>
        <source>A person, may be given more than once (default: the first person shown).</source>
        <translation>Eine Person, darf mehrmals angegeben werden (Vorgabe: die erste angezeigte Person).</translation>
    </message>
    <message>
        <source>The first day (default: today).</source>
        <translation>Der erste Tag (Vorgabe: heute).</translation>
    </message>
    <message>
        <source>The span in days, 1 to 36600 (default: 30).</source>
        <translation>Der Zeitraum in Tagen, 1 bis 36600 (Vorgabe: 30).</translation>
    </message>
    <message>
        <source>The span in months, 1 to 1200.</source>
        <translation>Der Zeitraum in Monaten, 1 bis 1200.</translation>
    </message>
    <message>
        <source>Write the crisis days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Die Krisentage als iCalendar ausgeben.</translation>
    </message>
    <message>
        <source>the span would end after the year 9999</source>
        <translation>der Zeitraum würde nach dem Jahr 9999 enden</translation>
    </message>
    <message>
        <source>Pelmora shows biorhythms. Without arguments it opens its window; with a command
it writes the window&apos;s texts to standard output and reads its data only.</source>
        <extracomment>the start of pelmora --help; keep the line break where a line would grow longer than 80 characters</extracomment>
        <translation>Pelmora zeigt Biorhythmen. Ohne Argumente öffnet es sein Fenster; mit einem
Befehl schreibt es die Texte des Fensters in die Standardausgabe und ändert
seine Daten nicht.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>the heading of the list of commands in pelmora --help</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>&apos;pelmora COMMAND --help&apos; describes the options of a command.
Exit status: 0 done, 1 data error, 2 usage error.</source>
        <extracomment>the end of pelmora --help; COMMAND stands for a command&apos;s name, pelmora and --help are typed as they are</extracomment>
        <translation>„pelmora BEFEHL --help“ beschreibt die Optionen eines Befehls.
Rückgabewert: 0 erledigt, 1 Datenfehler, 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>a command is missing; see pelmora --help</source>
        <extracomment>pelmora --help is typed as it is</extracomment>
        <translation>ein Befehl fehlt; siehe pelmora --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see pelmora --help</source>
        <extracomment>%1 the word given as the command; pelmora --help is typed as it is</extracomment>
        <translation>unbekannter Befehl „%1“; siehe pelmora --help</translation>
    </message>
</context>
<context>
    <name>CrisisCalendar</name>
    <message>
        <source>Physical crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrisisReminders</name>
    <message>
        <source>Crisis day for %1</source>
        <extracomment>the title of a reminder, %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list of cycles: %1 the cycles but the last (separated by &quot;, &quot;), %2 the last one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are in crisis tomorrow</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are in crisis today</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in crisis tomorrow</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in crisis today</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a cycle&apos;s phase today in the tray tip: %1 the cycle, %2 its phase</extracomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>Pelmora - %1: %2</source>
        <extracomment>the tray tip: %1 the person&apos;s name, %2 the phases of the cycles today</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a reminder no notification could show, in the tray tip: %1 its title, %2 its text</extracomment>
        <translation type="unfinished">%4. %1 %2 {1:?}</translation>
    </message>
</context>
<context>
    <name>CurveOptionsDialog</name>
    <message>
        <source>Average line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 a path that names a file where a folder should be</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 may not be written</source>
        <extracomment>%1 a folder&apos;s path</extracomment>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Pelmora cannot save its files in %1: %2.
Changes made now will not be kept.</source>
        <extracomment>%1 the data folder&apos;s path, %2 why (a sentence part such as &quot;/x is not a folder&quot;)</extracomment>
        <translation>Pelmora kann seine Dateien nicht in %1 speichern: %2.
Änderungen, die Sie jetzt vornehmen, werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DataLock</name>
    <message>
        <source>Another program holds the data files in %1. Nothing was saved to %2; try again in a moment.</source>
        <extracomment>%1 the data folder&apos;s path, %2 the path of the file that was not saved</extracomment>
        <translation>Ein anderes Programm hält die Datendateien in %1 belegt. In %2 wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read the data folder %1: %2</source>
        <extracomment>%1 the folder&apos;s path, %2 what is wrong with it</extracomment>
        <translation>der Datenordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no person is named &apos;%1&apos;</source>
        <extracomment>%1 the name given</extracomment>
        <translation>es gibt keine Person namens „%1“</translation>
    </message>
    <message>
        <source>no person is stored yet</source>
        <translation>es ist noch keine Person gespeichert</translation>
    </message>
    <message>
        <source>no person is shown; name one with --person</source>
        <extracomment>--person is typed as it is</extracomment>
        <translation>es wird keine Person angezeigt; geben Sie eine mit --person an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: the date of birth of %2</source>
        <extracomment>%1 the stored date text, %2 the person&apos;s name</extracomment>
        <translation>„%1“ ist kein gültiges Datum: das Geburtsdatum von %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <extracomment>%1 the date text as typed or stored</extracomment>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>DayInfoText</name>
    <message>
        <source>Person %1 was not born yet.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The real life begins in %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the time until birth in years, months and days, %2 .. %5 the same in days, hours, minutes and seconds, each with its word</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age: %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the age in years, months and days, %2 .. %5 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Pelmora met an unexpected error and did not finish what it was doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to finish what Pelmora was doing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the settings: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.ini)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit den Einstellungen: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the persons: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.dat)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit den Personen: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the lock of the data files: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (.pelmora.lock)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit der Sperre der Datendateien: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <extracomment>Below &quot;Help file not found&quot;. %1 the paths of the help index, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPersonsDialog</name>
    <message numerus="yes">
        <source>%n entry</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n needs a change</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need a change</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new person</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new persons</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Person %1 already exists.</source>
        <extracomment>%1 the name of a person already stored</extracomment>
        <translation>Die Person %1 gibt es bereits.</translation>
    </message>
    <message>
        <source>Another row has the name %1.</source>
        <extracomment>%1 the name of the entry</extracomment>
        <translation>Eine andere Zeile hat den Namen %1.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Already there: update the birth date</source>
        <translation>Schon vorhanden: Geburtsdatum aktualisieren</translation>
    </message>
    <message>
        <source>Already there: skip</source>
        <translation>Schon vorhanden: überspringen</translation>
    </message>
    <message>
        <source>Left out: no birthday</source>
        <translation>Ausgelassen: kein Geburtstag</translation>
    </message>
    <message>
        <source>Left out: a birthday without a year</source>
        <translation>Ausgelassen: Geburtstag ohne Jahr</translation>
    </message>
    <message>
        <source>Left out: the date cannot be read</source>
        <translation>Ausgelassen: Datum nicht lesbar</translation>
    </message>
    <message>
        <source>Left out: no name</source>
        <translation>Ausgelassen: kein Name</translation>
    </message>
    <message>
        <source>Needs a change: longer than %1 characters</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Änderung nötig: länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Needs a change: an earlier entry has this name</source>
        <translation>Änderung nötig: Ein früherer Eintrag hat diesen Namen</translation>
    </message>
    <message>
        <source>Needs a change: characters a name may not hold</source>
        <translation>Änderung nötig: Zeichen, die ein Name nicht enthalten darf</translation>
    </message>
</context>
<context>
    <name>PeriodText</name>
    <message>
        <source>Day info - %1</source>
        <extracomment>the caption of the Day information, %1 the selected day with its weekday</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today is %1</source>
        <extracomment>%1 today&apos;s date with its weekday</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, selected day %2</source>
        <extracomment>what a screen reader says of the chart: %1 the displayed month and year, %2 the selected day with its weekday</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Person %1 already exists. Please, choose another name.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, choose another name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonName</name>
    <message>
        <source>A name must have 1 to 20 characters, without &quot;[&quot;, &quot;]&quot;, line breaks or other control characters, and without blanks at its start or end.</source>
        <translation>Ein Name muss 1 bis 20 Zeichen haben, ohne „[“, „]“, Zeilenumbrüche oder andere Steuerzeichen und ohne Leerzeichen am Anfang oder Ende.</translation>
    </message>
</context>
<context>
    <name>PersonStore</name>
    <message>
        <source>The date of birth of %1 cannot be read; open Edit person to correct it.</source>
        <extracomment>%1 the person&apos;s name; Edit person is the menu item that opens the person editor</extracomment>
        <translation>Das Geburtsdatum von %1 kann nicht gelesen werden; öffnen Sie „Person bearbeiten“, um es zu korrigieren.</translation>
    </message>
    <message>
        <source>Another program renamed or deleted %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen umbenannt oder gelöscht; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program added %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen hinzugefügt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program renamed %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s former name, %2 the new one</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen in %2 umbenannt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program changed the date of birth of %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name, %2 the new date of birth as stored (dd.mm.yyyy)</extracomment>
        <translation>Ein anderes Programm hat das Geburtsdatum von %1 inzwischen auf %2 geändert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program changed the test results or other entries of %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat inzwischen die Testergebnisse oder andere Angaben von %1 geändert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Die Person %1 gibt es bereits</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.bmp)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.png)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save biorhythms as picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Export as PDF</source>
        <extracomment>the title of the save dialog of the printed page as a PDF file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.pdf)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>%1 (born on %2)</source>
        <extracomment>a person on the printed page: %1 the name, %2 the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two persons&apos; names, %1 the first, %2 the second</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age: %1</source>
        <extracomment>%1 the age in years, months and days</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lived: %1 or %2 or %3 or %4.</source>
        <extracomment>%1 .. %4 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at %1  %2</source>
        <extracomment>the page&apos;s right header: %1 the date of printing, %2 the time (hh:mm)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>the persons line&apos;s first line when it takes more: %1 the first person and the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>the persons line&apos;s middle line when it takes three: the second person follows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1 and %2</source>
        <extracomment>the persons line under the titles: %1 and %2 each a person and the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal biorhythms in Standard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal biorhythms in Enhanced mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Standard mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Enhanced mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 - 100%;</source>
        <extracomment>a cycle&apos;s good days in the gradation note: %1 the cycle, %2 the lower bound in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 0 - %2%;</source>
        <extracomment>a cycle&apos;s bad days in the gradation note: %1 the cycle, %2 the upper bound in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following gradation was used to calculate the good and bad days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good days: %1</source>
        <extracomment>%1 the good days&apos; bounds of every cycle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad days: %1</source>
        <extracomment>%1 the bad days&apos; bounds of every cycle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of good days does not fit the printed page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good days list was truncated due for valid printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of bad days does not fit the printed page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad days list was truncated due for valid printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the good and bad days gradation and correct respective values for the days list reduction or uncheck the &quot;Print additional info&quot; button at the section &quot;Options.Show/Print ...&quot;.</source>
        <extracomment>&quot;Print additional info&quot; and &quot;Options.Show/Print ...&quot; name a check box of the display and print options and the menu entry that opens them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a legend entry in Compatibility mode: %1 the component, %2 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following biorhythms were used to calculate the average line: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average line best day of month: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average line worst day of month: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>why a data file is not read: %1 the largest size it may have, in MiB</extracomment>
        <translation>größer als %1&#xa0;MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be stored in %2: it holds a character or a blank that the file cannot keep in that place.</source>
        <extracomment>%1 the text refused (a name or a value), %2 the file&apos;s path</extracomment>
        <translation>„%1“ kann nicht in %2 gespeichert werden: Es enthält ein Zeichen oder ein Leerzeichen, das die Datei an dieser Stelle nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
Pelmora leaves this file as it is and cannot save changes to it.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read (the system&apos;s words, or &quot;not a regular file&quot;)</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.
Pelmora lässt diese Datei unverändert und kann keine Änderungen darin speichern.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>why a data file is not read: it is a device, a FIFO or a socket</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>Do you smile and laugh as often as other people?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want people to think about you better that you are?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you guess the right answer quickly when playing different games?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you smoke?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you get irritated by small things?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes pretend to know more than you do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you been ill more than twice in the last year?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you stay calm when someone criticises you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often know who is calling before you answer the phone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often feel tired in the afternoon?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your mood change several times a day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you always admit your mistakes at once?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have your first impressions of people usually proved right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you catch colds easily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you take offence easily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your strength vary much from one day to the next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you always tell the truth, even when it costs you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes feel that something is about to happen before it does?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you do sports or exercise at least twice a week?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do sad films or books bring you to tears?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does praise from others matter much to you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you consider yourself a lucky person?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sleep well most nights?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you lose your temper in traffic?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you worry about what other people say about you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes feel dizzy when you stand up quickly?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you trust your hunches when you have to decide quickly?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you get headaches when the weather changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you worry for a long time after a quarrel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you find it hard to accept criticism?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you ever dreamt of something that later came true?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel your heartbeat after climbing a few flights of stairs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do noisy neighbours spoil your whole day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you content with the person you are?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often need a rest after a meal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often find lost things by following a sudden feeling?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wake up rested in the morning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel low for no clear reason now and then?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes make a story sound better than it was?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sense the mood of a room as soon as you enter it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can you work hard physically for a whole day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you upset when plans change at the last moment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often compare yourself with other people?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you ever won a prize in a lottery or a draw?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your appetite change much from day to day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you find it hard to hide your feelings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you keep your word even in small things?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have days when everything seems to tire you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often think of a person shortly before you meet him or her?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you drink more than two cups of coffee a day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you get nervous while waiting for someone who is late?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can you laugh at yourself easily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do other people&apos;s moods rub off on you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes avoid a place because of a bad feeling you cannot explain?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have trouble falling asleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does a bad night make you short-tempered the next day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel at ease when others know more than you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do your joints or back ache now and then?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sometimes regret words said in anger?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel fit most of the time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do crowds make you restless?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you often guess the end of a film long before it comes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you get out of breath quickly when you run?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you easily moved by music?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel the cold more than other people?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you give back extra change that a cashier gave you by mistake?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you feel anxious before important events?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do things tend to work out for you when you follow your instinct?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you sit for most of your working day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can you say that you are satisfied with your life in general?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionnaireDialog</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 the number of the question shown, %2 the number of questions</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation type="unfinished">Die Suche würde nach dem Jahr 9999 enden.</translation>
    </message>
    <message>
        <source>The search start is not a valid month.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchExport</name>
    <message>
        <source>Best days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best days (%1)</source>
        <extracomment>the head of the list of best days after a search, %1 how many were found</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst days (%1)</source>
        <extracomment>the head of the list of worst days after a search, %1 how many were found</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Crisis</source>
        <translation>Krise</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>January</source>
        <comment>in a date</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>in a date</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>in a date</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>in a date</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>in a date</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>in a date</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>in a date</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>in a date</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>in a date</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>in a date</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>in a date</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>in a date</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>%1 the weekday, %2 the month as in a date, %3 the day in two digits, %4 the year, %5 the day without a leading zero</extracomment>
        <translation>%1, %5. %2 %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the month standing alone, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a day without its weekday (the search&apos;s lists, the printed page): %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
        <translation>%4. %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>%1 the years, %2 the months, %3 the days, each with its word</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1</source>
        <comment>first day of a month</comment>
        <extracomment>the first day of a month in a date, where the day has no leading zero</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage, %1 the number</extracomment>
        <translation type="unfinished">%1, %2, %3 {1%?}</translation>
    </message>
    <message>
        <source>(select the person)</source>
        <extracomment>the caption of a person label that names nobody</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <extracomment>time lived: %1 the number of days, grouped in thousands</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <extracomment>time lived: %1 the number of hours, grouped in thousands</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <extracomment>time lived: %1 the number of minutes, grouped in thousands</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>time lived: %1 the number of seconds, grouped in thousands</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation>pelmora: im laufenden Fenster ist ein Dialog offen; die Datei wurde nicht geöffnet
</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>pelmora: unable to write to standard output
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::chart::MonthChart</name>
    <message>
        <source>Minimun must be greater than zero when LogScale is activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size must be greater than zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Base must be greater than one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the scale label at the bottom of the phases&apos; scale</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crisis</source>
        <extracomment>the scale label in the middle of the phases&apos; scale, where the curves cross</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>the scale label at the top of the phases&apos; scale</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::controls::TypeAheadMenu</name>
    <message>
        <source>Type to filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more: type to narrow the list</source>
        <extracomment>%1 the number of names not listed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::controls::WrappingSpinBox</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::desktop::HelpWindow</name>
    <message>
        <source>Pelmora help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ButtonBar</name>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CrisisExportDialog</name>
    <message>
        <source>Export crisis days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how the first day is shown, in Qt&apos;s date format letters (yyyy, MM, dd)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CurveOptionsDialog</name>
    <message>
        <source>Following biorhythm will be used to calculate average line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use test results to calculate average line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::DisplayOptionsDialog</name>
    <message>
        <source>Display and print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start minimized on Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &quot;Day info&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &quot;Additional info&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &quot;Day info&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &quot;Additional info&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose font for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed; printing uses %2.</source>
        <extracomment>%1 the font chosen for printing, %2 the font printed in instead</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::GradationDialog</name>
    <message>
        <source>Good and bad days gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of good days, % </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of bad days, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 good from</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bad to</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 0% to</source>
        <extracomment>before the field of the bad days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPersonsDialog</name>
    <message>
        <source>Import persons from %1</source>
        <extracomment>%1 the name of the file imported from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Birth date column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 added, %3 already there, %4, %5 left out.</source>
        <extracomment>%1 the number of entries (&quot;3 entries&quot;), %2 .. %5 numbers of them, %4 says how many need a change (&quot;1 needs a change&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import writes %1 and updates the birth date of %2.</source>
        <extracomment>%1 the number of new persons (&quot;2 new persons&quot;), %2 of persons (&quot;1 person&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 must be changed or unticked first.</source>
        <extracomment>follows the sentence before; %1 the number of rows (&quot;2 rows&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported. The preview now shows the persons as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added, %2 updated.</source>
        <extracomment>%1 the number of persons added (&quot;2 persons&quot;), %2 the number updated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPreviewModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonEditor</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy person %1</source>
        <extracomment>%1 the name of the person copied</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored date: %1</source>
        <extracomment>%1 the birth date as the person file holds it, which cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonTickList</name>
    <message>
        <source>Type to filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonsDialog</name>
    <message>
        <source>Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export person ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the person %1?</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::QuestionnaireDialog</name>
    <message>
        <source>Test to %1</source>
        <extracomment>%1 the name of the person who takes the test</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please answer the question - are you Agree or Disagree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes (I am agree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No (I am disagree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Yes/No button for quick jump to the next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test is over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind of the crisis days of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons to remind of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crisis days of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::SearchWindow</name>
    <message>
        <source>Search of the best and worst days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export iCalendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best days from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst days to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of best days, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of worst days, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from  0%  to</source>
        <extracomment>before the field of the worst days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search since month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search since year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the found days as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the found days as iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::TestResultsDialog</name>
    <message>
        <source>Influence of biorhythm components
on your general conditions:</source>
        <extracomment>the heading over the four results; the line break stays</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test results for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::InfoArea</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day info and Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between the Day information and the Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day info heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search of the best and worst days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line above the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good and bad days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle of the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::MainWindow</name>
    <message>
        <source>Export the crisis days as iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language you chose is shown when Pelmora starts next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to restore all options to default?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode and persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart and its month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart and information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between the chart and the information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The settings (such as the window&apos;s size and place) were not saved. Try again, or end Pelmora without saving them?</source>
        <extracomment>%1 why the settings file could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation type="unfinished">%1 kann nicht gelesen werden: %2. {1:?}</translation>
    </message>
    <message>
        <source>not a file</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: not a file.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: larger than 16 MiB.&quot;</extracomment>
        <translation type="unfinished">größer als %1&#xa0;MiB</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no persons to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the persons ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the persons ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmora - %1</source>
        <extracomment>The window&apos;s title. %1 the mode, &quot;Personal biorhythms in Standard mode&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::NavigationBar</name>
    <message>
        <source>Prev Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PeriodDialog</name>
    <message>
        <source>Period select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current period - %1</source>
        <extracomment>%1 today&apos;s month and year, &quot;September 1999&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set selected period - %1</source>
        <extracomment>%1 the chosen month and year, &quot;September 1999&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PersonBar</name>
    <message>
        <source>Click to select the person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms for </source>
        <extracomment>Before the first person&apos;s name: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the two persons&apos; names: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>born on %1</source>
        <extracomment>%1 the date of birth, &quot;Tuesday, September 07, 1999&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to choose another person in place of %1, %2</source>
        <extracomment>Read to a screen reader user. %1 the person&apos;s name, %2 &quot;born on &lt;date&gt;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Compatibility mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Personal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Enhanced mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Standard mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::TopBar</name>
    <message>
        <source>Biorhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu&apos;s title; Alt and its first letter open the menu, as for the other two titles.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import persons ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export persons ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export crisis days ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good and bad days gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmora help system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
