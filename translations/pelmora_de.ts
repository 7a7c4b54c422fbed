<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>for Linux</source>
        <translation>für Linux</translation>
    </message>
    <message>
        <source>for FreeBSD</source>
        <translation>für FreeBSD</translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation>für macOS</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>für Windows</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the name of the operating system&apos;s kernel</extracomment>
        <translation>für %1</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Über Pelmora</translation>
    </message>
    <message>
        <source>Professional analyzing biorhythms program </source>
        <translation>Professionelles Programm zur Analyse von Biorhythmen </translation>
    </message>
</context>
<context>
    <name>AdditionalInfoText</name>
    <message>
        <source>Additional info - %1</source>
        <extracomment>the caption of the area, %1 the displayed month and year</extracomment>
        <translation>Zusatzinfo – %1</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Übereinstimmung von %1 und %2</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Bester Tag</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Gute Tage</translation>
    </message>
    <message>
        <source>Worst day</source>
        <translation>Schlechtester Tag</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Schlechte Tage</translation>
    </message>
    <message>
        <source>Percents</source>
        <extracomment>a column head of the compatibility table: how closely the cycles run together</extracomment>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Differences</source>
        <extracomment>a column head of the compatibility table: how many days the cycles are apart</extracomment>
        <translation>Abstand</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>the days two persons&apos; cycles are apart (English keeps &quot;days&quot; for every number)</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance of biorhythms for the current month is:</source>
        <translation>Phasenverteilung der Biorhythmen im laufenden Monat:</translation>
    </message>
    <message>
        <source>Positive phase</source>
        <extracomment>a column head of the month balance: the share of the month in the positive phase</extracomment>
        <translation>Positive Phase</translation>
    </message>
    <message>
        <source>Negative phase</source>
        <extracomment>a column head of the month balance: the share of the month in the negative phase</extracomment>
        <translation>Negative Phase</translation>
    </message>
    <message>
        <source>Additional info - persons compatibility</source>
        <translation>Zusatzinfo – Übereinstimmung der Personen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day of the displayed month in a list: %1 the weekday, %2 the day in two digits, %3 the day without a leading zero</extracomment>
        <translation>%1, %2.</translation>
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
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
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
        <translation>Krise Körperlich für %1</translation>
    </message>
    <message>
        <source>Emotional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Krise Emotional für %1</translation>
    </message>
    <message>
        <source>Intellectual crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Krise Intellektuell für %1</translation>
    </message>
    <message>
        <source>Intuitional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Krise Intuitiv für %1</translation>
    </message>
</context>
<context>
    <name>CrisisReminders</name>
    <message>
        <source>Crisis day for %1</source>
        <extracomment>the title of a reminder, %1 the person&apos;s name</extracomment>
        <translation>Krisentag für %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list of cycles: %1 the cycles but the last (separated by &quot;, &quot;), %2 the last one</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 are in crisis tomorrow</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 sind morgen in der Krise</translation>
    </message>
    <message>
        <source>%1 are in crisis today</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 sind heute in der Krise</translation>
    </message>
    <message>
        <source>%1 is in crisis tomorrow</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 ist morgen in der Krise</translation>
    </message>
    <message>
        <source>%1 is in crisis today</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 ist heute in der Krise</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a cycle&apos;s phase today in the tray tip: %1 the cycle, %2 its phase</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Pelmora - %1: %2</source>
        <extracomment>the tray tip: %1 the person&apos;s name, %2 the phases of the cycles today</extracomment>
        <translation>Pelmora – %1: %2</translation>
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
        <translation>Durchschnittslinie</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Linienfarbe und -stärke</translation>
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
        <translation>Die Person %1 ist noch nicht geboren.</translation>
    </message>
    <message>
        <source>The real life begins in %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the time until birth in years, months and days, %2 .. %5 the same in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Bis zum Beginn des wirklichen Lebens: %1 (oder %2 oder %3 oder %4 oder %5)</translation>
    </message>
    <message>
        <source>Age: %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the age in years, months and days, %2 .. %5 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Alter: %1 (oder %2 oder %3 oder %4 oder %5)</translation>
    </message>
    <message>
        <source>Percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Prozentwerte für %1 und %2</translation>
    </message>
    <message>
        <source>Phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Phasen für %1 und %2</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the day</source>
        <translation>Tag anzeigen</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Pelmora met an unexpected error and did not finish what it was doing.</source>
        <translation>In Pelmora ist ein unerwarteter Fehler aufgetreten; der Vorgang wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish what Pelmora was doing.</source>
        <translation>Der Arbeitsspeicher reichte nicht aus, um den Vorgang abzuschließen.</translation>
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
        <translation>Hilfedatei nicht gefunden</translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <extracomment>Below &quot;Help file not found&quot;. %1 the paths of the help index, one a line</extracomment>
        <translation>Gesucht wurde:
%1</translation>
    </message>
</context>
<context>
    <name>ImportPersonsDialog</name>
    <message numerus="yes">
        <source>%n entry</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n needs a change</source>
        <translation>
            <numerusform>%n muss geändert werden</numerusform>
            <numerusform>%n müssen geändert werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need a change</source>
        <translation>
            <numerusform>%n muss geändert werden</numerusform>
            <numerusform>%n müssen geändert werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new person</source>
        <translation>
            <numerusform>%n neue Person</numerusform>
            <numerusform>%n neue Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new persons</source>
        <translation>
            <numerusform>%n neue Person</numerusform>
            <numerusform>%n neue Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book ...</source>
        <translation>Adressbuch wird gelesen …</translation>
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
        <translation>Tagesinfo – %1</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <extracomment>%1 today&apos;s date with its weekday</extracomment>
        <translation>Heute ist %1</translation>
    </message>
    <message>
        <source>%1, selected day %2</source>
        <extracomment>what a screen reader says of the chart: %1 the displayed month and year, %2 the selected day with its weekday</extracomment>
        <translation>%1, gewählter Tag %2</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Person %1 already exists. Please, choose another name.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Die Person %1 gibt es bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Please, choose another name</source>
        <translation>Bitte wählen Sie einen anderen Namen</translation>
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
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.png)&quot;</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save biorhythms as picture</source>
        <translation>Biorhythmen als Bild speichern</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Export as PDF</source>
        <extracomment>the title of the save dialog of the printed page as a PDF file</extracomment>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.pdf)&quot;</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>%1 (born on %2)</source>
        <extracomment>a person on the printed page: %1 the name, %2 the date of birth</extracomment>
        <translation>%1 (geboren am %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two persons&apos; names, %1 the first, %2 the second</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <extracomment>%1 the age in years, months and days</extracomment>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <source>Lived: %1 or %2 or %3 or %4.</source>
        <extracomment>%1 .. %4 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Gelebt: %1 oder %2 oder %3 oder %4.</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Prozentwerte der Biorhythmen für %1 und %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Prozentwerte der Biorhythmen für %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Phasen der Biorhythmen für %1 und %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Phasen der Biorhythmen für %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Prozentwerte der Biorhythmen für </translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Phasen der Biorhythmen für </translation>
    </message>
    <message>
        <source>Printed at %1  %2</source>
        <extracomment>the page&apos;s right header: %1 the date of printing, %2 the time (hh:mm)</extracomment>
        <translation>Gedruckt am %1  %2</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>the persons line&apos;s first line when it takes more: %1 the first person and the date of birth</extracomment>
        <translation>für %1</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>the persons line&apos;s middle line when it takes three: the second person follows</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <source>for %1 and %2</source>
        <extracomment>the persons line under the titles: %1 and %2 each a person and the date of birth</extracomment>
        <translation>für %1 und %2</translation>
    </message>
    <message>
        <source>Personal biorhythms in Standard mode</source>
        <translation>Persönliche Biorhythmen im Standardmodus</translation>
    </message>
    <message>
        <source>Personal biorhythms in Enhanced mode</source>
        <translation>Persönliche Biorhythmen im erweiterten Modus</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Standard mode</source>
        <translation>Biorhythmen-Vergleich im Standardmodus</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Enhanced mode</source>
        <translation>Biorhythmen-Vergleich im erweiterten Modus</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Übereinstimmung von %1 und %2</translation>
    </message>
    <message>
        <source>Compatibility for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Übereinstimmung von </translation>
    </message>
    <message>
        <source>%1: %2 - 100%;</source>
        <extracomment>a cycle&apos;s good days in the gradation note: %1 the cycle, %2 the lower bound in percent</extracomment>
        <translation>%1: %2–100&#xa0;%;</translation>
    </message>
    <message>
        <source>%1: 0 - %2%;</source>
        <extracomment>a cycle&apos;s bad days in the gradation note: %1 the cycle, %2 the upper bound in percent</extracomment>
        <translation>%1: 0–%2&#xa0;%;</translation>
    </message>
    <message>
        <source>Following gradation was used to calculate the good and bad days:</source>
        <translation>Für die guten und schlechten Tage wurde diese Abstufung verwendet:</translation>
    </message>
    <message>
        <source>Good days: %1</source>
        <extracomment>%1 the good days&apos; bounds of every cycle</extracomment>
        <translation>Gute Tage: %1</translation>
    </message>
    <message>
        <source>Bad days: %1</source>
        <extracomment>%1 the bad days&apos; bounds of every cycle</extracomment>
        <translation>Schlechte Tage: %1</translation>
    </message>
    <message>
        <source>Good days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of good days does not fit the printed page</extracomment>
        <translation>Die Anzahl der guten Tage für die Komponente %1 ist zu groß für eine Seite.</translation>
    </message>
    <message>
        <source>Good days list was truncated due for valid printing.</source>
        <translation>Die Liste der guten Tage wurde gekürzt, damit sie auf die Seite passt.</translation>
    </message>
    <message>
        <source>Bad days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of bad days does not fit the printed page</extracomment>
        <translation>Die Anzahl der schlechten Tage für die Komponente %1 ist zu groß für eine Seite.</translation>
    </message>
    <message>
        <source>Bad days list was truncated due for valid printing.</source>
        <translation>Die Liste der schlechten Tage wurde gekürzt, damit sie auf die Seite passt.</translation>
    </message>
    <message>
        <source>Please check the good and bad days gradation and correct respective values for the days list reduction or uncheck the &quot;Print additional info&quot; button at the section &quot;Options.Show/Print ...&quot;.</source>
        <extracomment>&quot;Print additional info&quot; and &quot;Options.Show/Print ...&quot; name a check box of the display and print options and the menu entry that opens them</extracomment>
        <translation>Bitte prüfen Sie die Abstufung guter und schlechter Tage und passen Sie die Werte an, damit die Liste kürzer wird, oder schalten Sie unter „Optionen &gt; Anzeige und Druck“ „Zusatzinfo drucken“ aus.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a legend entry in Compatibility mode: %1 the component, %2 the person&apos;s name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Following biorhythms were used to calculate the average line: </source>
        <translation>Diese Biorhythmen gingen in die Durchschnittslinie ein: </translation>
    </message>
    <message>
        <source>Average line best day of month: </source>
        <translation>Bester Tag des Monats nach der Durchschnittslinie: </translation>
    </message>
    <message>
        <source>Average line worst day of month: </source>
        <translation>Schlechtester Tag des Monats nach der Durchschnittslinie: </translation>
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
        <translation>Lächeln und lachen Sie so oft wie andere Menschen?</translation>
    </message>
    <message>
        <source>Do you want people to think about you better that you are?</source>
        <translation>Möchten Sie, dass andere besser von Ihnen denken, als Sie sind?</translation>
    </message>
    <message>
        <source>Do you guess the right answer quickly when playing different games?</source>
        <translation>Erraten Sie bei Spielen aller Art schnell die richtige Antwort?</translation>
    </message>
    <message>
        <source>Do you smoke?</source>
        <translation>Rauchen Sie?</translation>
    </message>
    <message>
        <source>Do you get irritated by small things?</source>
        <translation>Ärgern Sie sich über Kleinigkeiten?</translation>
    </message>
    <message>
        <source>Do you sometimes pretend to know more than you do?</source>
        <translation>Tun Sie manchmal so, als wüssten Sie mehr, als Sie wissen?</translation>
    </message>
    <message>
        <source>Have you been ill more than twice in the last year?</source>
        <translation>Waren Sie im letzten Jahr öfter als zweimal krank?</translation>
    </message>
    <message>
        <source>Do you stay calm when someone criticises you?</source>
        <translation>Bleiben Sie ruhig, wenn jemand Sie kritisiert?</translation>
    </message>
    <message>
        <source>Do you often know who is calling before you answer the phone?</source>
        <translation>Wissen Sie oft, wer anruft, bevor Sie abheben?</translation>
    </message>
    <message>
        <source>Do you often feel tired in the afternoon?</source>
        <translation>Fühlen Sie sich nachmittags oft müde?</translation>
    </message>
    <message>
        <source>Does your mood change several times a day?</source>
        <translation>Wechselt Ihre Stimmung mehrmals am Tag?</translation>
    </message>
    <message>
        <source>Do you always admit your mistakes at once?</source>
        <translation>Geben Sie Ihre Fehler immer sofort zu?</translation>
    </message>
    <message>
        <source>Have your first impressions of people usually proved right?</source>
        <translation>Hat sich Ihr erster Eindruck von Menschen meist als richtig erwiesen?</translation>
    </message>
    <message>
        <source>Do you catch colds easily?</source>
        <translation>Erkälten Sie sich leicht?</translation>
    </message>
    <message>
        <source>Do you take offence easily?</source>
        <translation>Sind Sie leicht gekränkt?</translation>
    </message>
    <message>
        <source>Does your strength vary much from one day to the next?</source>
        <translation>Schwankt Ihre Kraft stark von einem Tag auf den anderen?</translation>
    </message>
    <message>
        <source>Do you always tell the truth, even when it costs you?</source>
        <translation>Sagen Sie immer die Wahrheit, auch wenn es Sie etwas kostet?</translation>
    </message>
    <message>
        <source>Do you sometimes feel that something is about to happen before it does?</source>
        <translation>Spüren Sie manchmal, dass etwas geschehen wird, bevor es geschieht?</translation>
    </message>
    <message>
        <source>Do you do sports or exercise at least twice a week?</source>
        <translation>Treiben Sie mindestens zweimal in der Woche Sport oder Gymnastik?</translation>
    </message>
    <message>
        <source>Do sad films or books bring you to tears?</source>
        <translation>Rühren traurige Filme oder Bücher Sie zu Tränen?</translation>
    </message>
    <message>
        <source>Does praise from others matter much to you?</source>
        <translation>Ist Ihnen das Lob anderer sehr wichtig?</translation>
    </message>
    <message>
        <source>Do you consider yourself a lucky person?</source>
        <translation>Halten Sie sich für einen Glückspilz?</translation>
    </message>
    <message>
        <source>Do you sleep well most nights?</source>
        <translation>Schlafen Sie in den meisten Nächten gut?</translation>
    </message>
    <message>
        <source>Do you lose your temper in traffic?</source>
        <translation>Verlieren Sie im Straßenverkehr die Beherrschung?</translation>
    </message>
    <message>
        <source>Do you worry about what other people say about you?</source>
        <translation>Machen Sie sich Gedanken darüber, was andere über Sie sagen?</translation>
    </message>
    <message>
        <source>Do you sometimes feel dizzy when you stand up quickly?</source>
        <translation>Wird Ihnen manchmal schwindlig, wenn Sie schnell aufstehen?</translation>
    </message>
    <message>
        <source>Do you trust your hunches when you have to decide quickly?</source>
        <translation>Vertrauen Sie Ihrem Gefühl, wenn Sie schnell entscheiden müssen?</translation>
    </message>
    <message>
        <source>Do you get headaches when the weather changes?</source>
        <translation>Bekommen Sie Kopfschmerzen, wenn das Wetter umschlägt?</translation>
    </message>
    <message>
        <source>Do you worry for a long time after a quarrel?</source>
        <translation>Beschäftigt Sie ein Streit noch lange danach?</translation>
    </message>
    <message>
        <source>Do you find it hard to accept criticism?</source>
        <translation>Fällt es Ihnen schwer, Kritik anzunehmen?</translation>
    </message>
    <message>
        <source>Have you ever dreamt of something that later came true?</source>
        <translation>Haben Sie schon einmal etwas geträumt, das später eingetreten ist?</translation>
    </message>
    <message>
        <source>Do you feel your heartbeat after climbing a few flights of stairs?</source>
        <translation>Spüren Sie Ihren Herzschlag, wenn Sie ein paar Stockwerke hinaufgestiegen sind?</translation>
    </message>
    <message>
        <source>Do noisy neighbours spoil your whole day?</source>
        <translation>Verderben Ihnen laute Nachbarn den ganzen Tag?</translation>
    </message>
    <message>
        <source>Are you content with the person you are?</source>
        <translation>Sind Sie mit sich selbst zufrieden, so wie Sie sind?</translation>
    </message>
    <message>
        <source>Do you often need a rest after a meal?</source>
        <translation>Brauchen Sie nach dem Essen oft eine Ruhepause?</translation>
    </message>
    <message>
        <source>Do you often find lost things by following a sudden feeling?</source>
        <translation>Finden Sie verlorene Dinge oft, weil Sie einem plötzlichen Gefühl folgen?</translation>
    </message>
    <message>
        <source>Do you wake up rested in the morning?</source>
        <translation>Wachen Sie morgens ausgeruht auf?</translation>
    </message>
    <message>
        <source>Do you feel low for no clear reason now and then?</source>
        <translation>Sind Sie ab und zu ohne klaren Grund niedergeschlagen?</translation>
    </message>
    <message>
        <source>Do you sometimes make a story sound better than it was?</source>
        <translation>Erzählen Sie eine Geschichte manchmal schöner, als sie war?</translation>
    </message>
    <message>
        <source>Do you sense the mood of a room as soon as you enter it?</source>
        <translation>Spüren Sie die Stimmung in einem Raum, sobald Sie ihn betreten?</translation>
    </message>
    <message>
        <source>Can you work hard physically for a whole day?</source>
        <translation>Können Sie einen ganzen Tag lang schwer körperlich arbeiten?</translation>
    </message>
    <message>
        <source>Are you upset when plans change at the last moment?</source>
        <translation>Regt es Sie auf, wenn sich Pläne im letzten Moment ändern?</translation>
    </message>
    <message>
        <source>Do you often compare yourself with other people?</source>
        <translation>Vergleichen Sie sich oft mit anderen Menschen?</translation>
    </message>
    <message>
        <source>Have you ever won a prize in a lottery or a draw?</source>
        <translation>Haben Sie schon einmal in einer Lotterie oder bei einer Verlosung gewonnen?</translation>
    </message>
    <message>
        <source>Does your appetite change much from day to day?</source>
        <translation>Ändert sich Ihr Appetit stark von Tag zu Tag?</translation>
    </message>
    <message>
        <source>Do you find it hard to hide your feelings?</source>
        <translation>Fällt es Ihnen schwer, Ihre Gefühle zu verbergen?</translation>
    </message>
    <message>
        <source>Do you keep your word even in small things?</source>
        <translation>Halten Sie Ihr Wort auch in kleinen Dingen?</translation>
    </message>
    <message>
        <source>Do you have days when everything seems to tire you?</source>
        <translation>Haben Sie Tage, an denen Sie alles zu ermüden scheint?</translation>
    </message>
    <message>
        <source>Do you often think of a person shortly before you meet him or her?</source>
        <translation>Denken Sie oft an einen Menschen, kurz bevor Sie ihm begegnen?</translation>
    </message>
    <message>
        <source>Do you drink more than two cups of coffee a day?</source>
        <translation>Trinken Sie mehr als zwei Tassen Kaffee am Tag?</translation>
    </message>
    <message>
        <source>Do you get nervous while waiting for someone who is late?</source>
        <translation>Werden Sie nervös, wenn Sie auf jemanden warten, der sich verspätet?</translation>
    </message>
    <message>
        <source>Can you laugh at yourself easily?</source>
        <translation>Können Sie leicht über sich selbst lachen?</translation>
    </message>
    <message>
        <source>Do other people&apos;s moods rub off on you?</source>
        <translation>Färben die Stimmungen anderer auf Sie ab?</translation>
    </message>
    <message>
        <source>Do you sometimes avoid a place because of a bad feeling you cannot explain?</source>
        <translation>Meiden Sie manchmal einen Ort wegen eines unguten Gefühls, das Sie nicht erklären können?</translation>
    </message>
    <message>
        <source>Do you have trouble falling asleep?</source>
        <translation>Haben Sie Schwierigkeiten einzuschlafen?</translation>
    </message>
    <message>
        <source>Does a bad night make you short-tempered the next day?</source>
        <translation>Sind Sie nach einer schlechten Nacht am nächsten Tag gereizt?</translation>
    </message>
    <message>
        <source>Do you feel at ease when others know more than you?</source>
        <translation>Fühlen Sie sich wohl, wenn andere mehr wissen als Sie?</translation>
    </message>
    <message>
        <source>Do your joints or back ache now and then?</source>
        <translation>Schmerzen Ihnen ab und zu die Gelenke oder der Rücken?</translation>
    </message>
    <message>
        <source>Do you sometimes regret words said in anger?</source>
        <translation>Bereuen Sie manchmal Worte, die Sie im Zorn gesagt haben?</translation>
    </message>
    <message>
        <source>Do you feel fit most of the time?</source>
        <translation>Fühlen Sie sich meistens fit?</translation>
    </message>
    <message>
        <source>Do crowds make you restless?</source>
        <translation>Machen Menschenmengen Sie unruhig?</translation>
    </message>
    <message>
        <source>Do you often guess the end of a film long before it comes?</source>
        <translation>Erraten Sie oft das Ende eines Films lange, bevor es kommt?</translation>
    </message>
    <message>
        <source>Do you get out of breath quickly when you run?</source>
        <translation>Geraten Sie beim Laufen schnell außer Atem?</translation>
    </message>
    <message>
        <source>Are you easily moved by music?</source>
        <translation>Berührt Musik Sie leicht?</translation>
    </message>
    <message>
        <source>Do you feel the cold more than other people?</source>
        <translation>Frieren Sie leichter als andere Menschen?</translation>
    </message>
    <message>
        <source>Would you give back extra change that a cashier gave you by mistake?</source>
        <translation>Würden Sie zu viel Wechselgeld zurückgeben, das man Ihnen an der Kasse aus Versehen gegeben hat?</translation>
    </message>
    <message>
        <source>Do you feel anxious before important events?</source>
        <translation>Sind Sie vor wichtigen Ereignissen ängstlich?</translation>
    </message>
    <message>
        <source>Do things tend to work out for you when you follow your instinct?</source>
        <translation>Gelingen Ihnen die Dinge meist, wenn Sie Ihrem Instinkt folgen?</translation>
    </message>
    <message>
        <source>Do you sit for most of your working day?</source>
        <translation>Sitzen Sie den größten Teil Ihres Arbeitstages?</translation>
    </message>
    <message>
        <source>Can you say that you are satisfied with your life in general?</source>
        <translation>Können Sie sagen, dass Sie mit Ihrem Leben im Großen und Ganzen zufrieden sind?</translation>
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
        <translation>Sie haben alle Fragen beantwortet.
Danke für Ihre Geduld!
______________________
Einfluss der Biorhythmus-Komponenten
auf Ihr Allgemeinbefinden:

Körperlich		%1&#xa0;%
Emotional		%2&#xa0;%
Intellektuell	%3&#xa0;%
Intuitiv		%4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QuestionnaireDialog</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 the number of the question shown, %2 the number of questions</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>Die Suche würde nach dem Jahr 9999 enden.</translation>
    </message>
    <message>
        <source>The search start is not a valid month.</source>
        <translation>Der Beginn der Suche ist kein gültiger Monat.</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Search in progress...</source>
        <translation>Suche läuft …</translation>
    </message>
</context>
<context>
    <name>SearchExport</name>
    <message>
        <source>Best days</source>
        <translation>Beste Tage</translation>
    </message>
    <message>
        <source>Worst days</source>
        <translation>Schlechteste Tage</translation>
    </message>
    <message>
        <source>Best days (%1)</source>
        <extracomment>the head of the list of best days after a search, %1 how many were found</extracomment>
        <translation>Beste Tage (%1)</translation>
    </message>
    <message>
        <source>Worst days (%1)</source>
        <extracomment>the head of the list of worst days after a search, %1 how many were found</extracomment>
        <translation>Schlechteste Tage (%1)</translation>
    </message>
    <message>
        <source>Best day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Bester Tag (Durchschnitt %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Schlechtester Tag (Durchschnitt %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Best day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Bester Tag für %1 (Durchschnitt %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Schlechtester Tag für %1 (Durchschnitt %2&#xa0;%)</translation>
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
        <translation>1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage, %1 the number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>(select the person)</source>
        <extracomment>the caption of a person label that names nobody</extracomment>
        <translation>(Person wählen)</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <extracomment>time lived: %1 the number of days, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <extracomment>time lived: %1 the number of hours, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <extracomment>time lived: %1 the number of minutes, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>time lived: %1 the number of seconds, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore program</source>
        <translation>Programm wiederherstellen</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Über Pelmora</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>pelmora: unable to write to standard output
</source>
        <translation>pelmora: in die Standardausgabe kann nicht geschrieben werden
</translation>
    </message>
</context>
<context>
    <name>pelmora::chart::MonthChart</name>
    <message>
        <source>Minimun must be greater than zero when LogScale is activated</source>
        <translation>Das Minimum muss bei logarithmischer Skala größer als null sein</translation>
    </message>
    <message>
        <source>Size must be greater than zero</source>
        <translation>Die Größe muss größer als null sein</translation>
    </message>
    <message>
        <source>Log Base must be greater than one</source>
        <translation>Die Basis des Logarithmus muss größer als eins sein</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the scale label at the bottom of the phases&apos; scale</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>crisis</source>
        <extracomment>the scale label in the middle of the phases&apos; scale, where the curves cross</extracomment>
        <translation>Krise</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>the scale label at the top of the phases&apos; scale</extracomment>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::TypeAheadMenu</name>
    <message>
        <source>Type to filter</source>
        <translation>Zum Filtern tippen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 more: type to narrow the list</source>
        <extracomment>%1 the number of names not listed</extracomment>
        <translation>%1 weitere: tippen, um die Liste einzugrenzen</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::WrappingSpinBox</name>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
</context>
<context>
    <name>pelmora::desktop::HelpWindow</name>
    <message>
        <source>Pelmora help</source>
        <translation>Pelmora-Hilfe</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ButtonBar</name>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CrisisExportDialog</name>
    <message>
        <source>Export crisis days</source>
        <translation>Krisentage exportieren</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how the first day is shown, in Qt&apos;s date format letters (yyyy, MM, dd)</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CurveOptionsDialog</name>
    <message>
        <source>Following biorhythm will be used to calculate average line:</source>
        <translation>Diese Biorhythmen gehen in die Durchschnittslinie ein:</translation>
    </message>
    <message>
        <source>use test results to calculate average line</source>
        <translation>Testergebnisse für die Durchschnittslinie verwenden</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>%1 – Farbe</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>%1 – Stärke</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::DisplayOptionsDialog</name>
    <message>
        <source>Display and print </source>
        <translation>Anzeige und Druck </translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>In die Systemleiste minimieren</translation>
    </message>
    <message>
        <source>Start minimized on Tray</source>
        <translation>Minimiert in der Systemleiste starten</translation>
    </message>
    <message>
        <source>Display &quot;Day info&quot;</source>
        <translation>Tagesinfo anzeigen</translation>
    </message>
    <message>
        <source>Display &quot;Additional info&quot;</source>
        <translation>Zusatzinfo anzeigen</translation>
    </message>
    <message>
        <source>Print &quot;Day info&quot;</source>
        <translation>Tagesinfo drucken</translation>
    </message>
    <message>
        <source>Print &quot;Additional info&quot;</source>
        <translation>Zusatzinfo drucken</translation>
    </message>
    <message>
        <source>Print footer</source>
        <translation>Fußzeile drucken</translation>
    </message>
    <message>
        <source>Color print</source>
        <translation>Farbdruck</translation>
    </message>
    <message>
        <source>Choose font for printing</source>
        <translation>Schriftart für den Druck</translation>
    </message>
    <message>
        <source>%1 is not installed; printing uses %2.</source>
        <extracomment>%1 the font chosen for printing, %2 the font printed in instead</extracomment>
        <translation>%1 ist nicht installiert; gedruckt wird mit %2.</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::GradationDialog</name>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Abstufung guter und schlechter Tage</translation>
    </message>
    <message>
        <source>Range of good days, % </source>
        <translation>Bereich guter Tage, % </translation>
    </message>
    <message>
        <source>Range of bad days, %</source>
        <translation>Bereich schlechter Tage, %</translation>
    </message>
    <message>
        <source>%1 good from</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1 gut ab</translation>
    </message>
    <message>
        <source>%1 bad to</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1 schlecht bis</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>bis 100&#xa0;%</translation>
    </message>
    <message>
        <source>from 0% to</source>
        <extracomment>before the field of the bad days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>von 0&#xa0;% bis</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPersonsDialog</name>
    <message>
        <source>Import persons from %1</source>
        <extracomment>%1 the name of the file imported from</extracomment>
        <translation>Personen importieren aus %1</translation>
    </message>
    <message>
        <source>&amp;Name column</source>
        <translation>&amp;Namensspalte</translation>
    </message>
    <message>
        <source>&amp;Birth date column</source>
        <translation>Spalte für &amp;Geburtsdatum</translation>
    </message>
    <message>
        <source>Date &amp;format</source>
        <translation>Datums&amp;format</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1: %2 added, %3 already there, %4, %5 left out.</source>
        <extracomment>%1 the number of entries (&quot;3 entries&quot;), %2 .. %5 numbers of them, %4 says how many need a change (&quot;1 needs a change&quot;)</extracomment>
        <translation>%1: %2 neu, %3 schon vorhanden, %4, %5 ausgelassen.</translation>
    </message>
    <message>
        <source>Import writes %1 and updates the birth date of %2.</source>
        <extracomment>%1 the number of new persons (&quot;2 new persons&quot;), %2 of persons (&quot;1 person&quot;)</extracomment>
        <translation>Der Import legt %1 an und aktualisiert das Geburtsdatum von %2.</translation>
    </message>
    <message>
        <source> %1 must be changed or unticked first.</source>
        <extracomment>follows the sentence before; %1 the number of rows (&quot;2 rows&quot;)</extracomment>
        <translation> Vorher zu ändern oder abzuwählen: %1.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported. The preview now shows the persons as they are.</source>
        <translation>Ein anderes Programm hat inzwischen Personen hinzugefügt; es wurde nichts importiert. Die Vorschau zeigt die Personen jetzt so, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 added, %2 updated.</source>
        <extracomment>%1 the number of persons added (&quot;2 persons&quot;), %2 the number updated</extracomment>
        <translation>%1 hinzugefügt, %2 aktualisiert.</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Personen importieren</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Copy person %1</source>
        <extracomment>%1 the name of the person copied</extracomment>
        <translation>Person %1 kopieren</translation>
    </message>
    <message>
        <source>Edit person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Person %1 bearbeiten</translation>
    </message>
    <message>
        <source>Stored date: %1</source>
        <extracomment>%1 the birth date as the person file holds it, which cannot be read</extracomment>
        <translation>Gespeichertes Datum: %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonTickList</name>
    <message>
        <source>Type to filter</source>
        <translation>Zum Filtern tippen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonsDialog</name>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Person löschen</translation>
    </message>
    <message>
        <source>Copy person</source>
        <translation>Person kopieren</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Namen sortieren</translation>
    </message>
    <message>
        <source>Sort by date of birth</source>
        <translation>Nach Geburtsdatum sortieren</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Test durchführen</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Testergebnisse anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Export person ...</source>
        <translation>Person exportieren …</translation>
    </message>
    <message>
        <source>Delete person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Person %1 löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the person %1?</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Möchten Sie die Person %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::QuestionnaireDialog</name>
    <message>
        <source>Test to %1</source>
        <extracomment>%1 the name of the person who takes the test</extracomment>
        <translation>Test für %1</translation>
    </message>
    <message>
        <source>Please answer the question - are you Agree or Disagree?</source>
        <translation>Bitte beantworten Sie die Frage: Stimmen Sie zu oder nicht?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes (I am agree)</source>
        <translation>&amp;Ja (ich stimme zu)</translation>
    </message>
    <message>
        <source>&amp;No (I am disagree)</source>
        <translation>&amp;Nein (ich stimme nicht zu)</translation>
    </message>
    <message>
        <source>Use Yes/No button for quick jump to the next question</source>
        <translation>Mit Ja/Nein gleich zur nächsten Frage springen</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorherige Frage</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Test is over</source>
        <translation>Test beendet</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Remind of the crisis days of</source>
        <translation>An die Krisentage erinnern von</translation>
    </message>
    <message>
        <source>Persons to remind of</source>
        <translation>Personen, an deren Krisentage erinnert wird</translation>
    </message>
    <message>
        <source>Crisis days of</source>
        <translation>Krisentage der Zyklen</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>Am Tag selbst</translation>
    </message>
    <message>
        <source>The day before</source>
        <translation>Am Vortag</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::SearchWindow</name>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Suche nach den besten und schlechtesten Tagen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>Export iCalendar...</source>
        <translation>iCalendar exportieren …</translation>
    </message>
    <message>
        <source>Best days from</source>
        <translation>Beste Tage ab</translation>
    </message>
    <message>
        <source>Worst days to</source>
        <translation>Schlechteste Tage bis</translation>
    </message>
    <message>
        <source>Range of best days, %</source>
        <translation>Bereich bester Tage, %</translation>
    </message>
    <message>
        <source>Range of worst days, %</source>
        <translation>Bereich schlechtester Tage, %</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>bis 100&#xa0;%</translation>
    </message>
    <message>
        <source>from  0%  to</source>
        <extracomment>before the field of the worst days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>von  0&#xa0;%  bis</translation>
    </message>
    <message>
        <source>Search since month</source>
        <translation>Suchen ab Monat</translation>
    </message>
    <message>
        <source>Search since year</source>
        <translation>Suchen ab Jahr</translation>
    </message>
    <message>
        <source>Years forward</source>
        <translation>Jahre voraus</translation>
    </message>
    <message>
        <source>Search since</source>
        <translation>Suchen ab</translation>
    </message>
    <message>
        <source>Export the found days as CSV</source>
        <translation>Gefundene Tage als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export the found days as iCalendar</source>
        <translation>Gefundene Tage als iCalendar exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::TestResultsDialog</name>
    <message>
        <source>Influence of biorhythm components
on your general conditions:</source>
        <extracomment>the heading over the four results; the line break stays</extracomment>
        <translation>Einfluss der Biorhythmus-Komponenten
auf Ihr Allgemeinbefinden:</translation>
    </message>
    <message>
        <source>Test results for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Testergebnisse für %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::InfoArea</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Day info and Additional info</source>
        <translation>Tagesinfo und Zusatzinfo</translation>
    </message>
    <message>
        <source>Divider between the Day information and the Additional info</source>
        <translation>Trennlinie zwischen Tagesinformation und Zusatzinfo</translation>
    </message>
    <message>
        <source>Day info</source>
        <translation>Tagesinfo</translation>
    </message>
    <message>
        <source>Day info heading</source>
        <translation>Überschrift der Tagesinfo</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>Additional info heading</source>
        <translation>Überschrift der Zusatzinfo</translation>
    </message>
    <message>
        <source>Additional info contents</source>
        <translation>Inhalt der Zusatzinfo</translation>
    </message>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Suche nach den besten und schlechtesten Tagen</translation>
    </message>
    <message>
        <source>Line above the search</source>
        <translation>Linie über der Suche</translation>
    </message>
    <message>
        <source>Good and bad days</source>
        <translation>Gute und schlechte Tage</translation>
    </message>
    <message>
        <source>Cycle of the lists</source>
        <translation>Zyklus der Listen</translation>
    </message>
    <message>
        <source>List headings</source>
        <translation>Listenüberschriften</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Gute Tage</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Schlechte Tage</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::MainWindow</name>
    <message>
        <source>Export the crisis days as iCalendar</source>
        <translation>Krisentage als iCalendar exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>The language you chose is shown when Pelmora starts next.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start von Pelmora.</translation>
    </message>
    <message>
        <source>Are you sure to restore all options to default?</source>
        <translation>Möchten Sie wirklich alle Optionen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Mode and persons</source>
        <translation>Modus und Personen</translation>
    </message>
    <message>
        <source>Chart and its month</source>
        <translation>Diagramm und sein Monat</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Curves shown</source>
        <translation>Angezeigte Kurven</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Monat und Jahr</translation>
    </message>
    <message>
        <source>Chart and information</source>
        <translation>Diagramm und Informationen</translation>
    </message>
    <message>
        <source>Divider between the chart and the information</source>
        <translation>Trennlinie zwischen Diagramm und Informationen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>%1

The settings (such as the window&apos;s size and place) were not saved. Try again, or end Pelmora without saving them?</source>
        <extracomment>%1 why the settings file could not be written</extracomment>
        <translation>%1

Die Einstellungen (etwa Größe und Lage des Fensters) wurden nicht gespeichert. Erneut versuchen oder Pelmora ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>not a file</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: not a file.&quot;</extracomment>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: larger than 16 MiB.&quot;</extracomment>
        <translation>größer als %1&#xa0;MiB</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv)</source>
        <translation>Adressbücher (*.vcf *.vcard *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export persons</source>
        <translation>Personen exportieren</translation>
    </message>
    <message>
        <source>There are no persons to export.</source>
        <translation>Es gibt keine Personen zum Exportieren.</translation>
    </message>
    <message>
        <source>Reading the persons ...</source>
        <translation>Personen werden gelesen …</translation>
    </message>
    <message>
        <source>Writing the persons ...</source>
        <translation>Personen werden geschrieben …</translation>
    </message>
    <message>
        <source>Pelmora - %1</source>
        <extracomment>The window&apos;s title. %1 the mode, &quot;Personal biorhythms in Standard mode&quot;</extracomment>
        <translation>Pelmora – %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::NavigationBar</name>
    <message>
        <source>Prev Year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>Prev Month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Click to select the period</source>
        <translation>Klicken, um den Zeitraum zu wählen</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PeriodDialog</name>
    <message>
        <source>Period select</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Set the current period - %1</source>
        <extracomment>%1 today&apos;s month and year, &quot;September 1999&quot;</extracomment>
        <translation>Aktuellen Zeitraum einstellen – %1</translation>
    </message>
    <message>
        <source>Set selected period - %1</source>
        <extracomment>%1 the chosen month and year, &quot;September 1999&quot;</extracomment>
        <translation>Gewählten Zeitraum einstellen – %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PersonBar</name>
    <message>
        <source>Click to select the person</source>
        <translation>Klicken, um die Person zu wählen</translation>
    </message>
    <message>
        <source>Biorhythms for </source>
        <extracomment>Before the first person&apos;s name: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation>Biorhythmen für </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the two persons&apos; names: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Test durchführen</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Testergebnisse anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>born on %1</source>
        <extracomment>%1 the date of birth, &quot;Tuesday, September 07, 1999&quot;</extracomment>
        <translation>geboren am %1</translation>
    </message>
    <message>
        <source>Press to choose another person in place of %1, %2</source>
        <extracomment>Read to a screen reader user. %1 the person&apos;s name, %2 &quot;born on &lt;date&gt;&quot;</extracomment>
        <translation>Klicken, um statt %1 (%2) eine andere Person zu wählen</translation>
    </message>
    <message>
        <source>Switch to Compatibility mode</source>
        <translation>Zum Vergleichsmodus wechseln</translation>
    </message>
    <message>
        <source>Switch to Personal mode</source>
        <translation>Zum Einzelmodus wechseln</translation>
    </message>
    <message>
        <source>Switch to Enhanced mode</source>
        <translation>Zum erweiterten Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to Standard mode</source>
        <translation>Zum Standardmodus wechseln</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::TopBar</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu&apos;s title; Alt and its first letter open the menu, as for the other two titles.</extracomment>
        <translation>Hilfe </translation>
    </message>
    <message>
        <source>Persons ...</source>
        <translation>Personen …</translation>
    </message>
    <message>
        <source>Import persons ...</source>
        <translation>Personen importieren …</translation>
    </message>
    <message>
        <source>Export persons ...</source>
        <translation>Personen exportieren …</translation>
    </message>
    <message>
        <source>Save as picture ...</source>
        <translation>Als Bild speichern …</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export as PDF ...</source>
        <translation>Als PDF exportieren …</translation>
    </message>
    <message>
        <source>Export crisis days ...</source>
        <translation>Krisentage exportieren …</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Average line</source>
        <translation>Durchschnittslinie</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Linienfarbe und -stärke</translation>
    </message>
    <message>
        <source>Display and print</source>
        <translation>Anzeige und Druck</translation>
    </message>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Abstufung guter und schlechter Tage</translation>
    </message>
    <message>
        <source>Reminders ...</source>
        <translation>Erinnerungen …</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Pelmora help system</source>
        <translation>Pelmora-Hilfe</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>Über Pelmora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
</context>
</TS>
