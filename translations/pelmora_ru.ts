<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>for Linux</source>
        <translation>для Linux</translation>
    </message>
    <message>
        <source>for FreeBSD</source>
        <translation>для FreeBSD</translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation>для macOS</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>для Windows</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the name of the operating system&apos;s kernel</extracomment>
        <translation>для %1</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>О программе Pelmora</translation>
    </message>
    <message>
        <source>Professional analyzing biorhythms program </source>
        <translation>Профессиональная программа анализа биоритмов </translation>
    </message>
</context>
<context>
    <name>AdditionalInfoText</name>
    <message>
        <source>Additional info - %1</source>
        <extracomment>the caption of the area, %1 the displayed month and year</extracomment>
        <translation>Дополнительные сведения — %1</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Совместимость: %1 и %2</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Лучший день</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Хорошие дни</translation>
    </message>
    <message>
        <source>Worst day</source>
        <translation>Худший день</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Плохие дни</translation>
    </message>
    <message>
        <source>Percents</source>
        <extracomment>a column head of the compatibility table: how closely the cycles run together</extracomment>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Differences</source>
        <extracomment>a column head of the compatibility table: how many days the cycles are apart</extracomment>
        <translation>Разница</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>the days two persons&apos; cycles are apart (English keeps &quot;days&quot; for every number)</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance of biorhythms for the current month is:</source>
        <translation>Баланс биоритмов за текущий месяц:</translation>
    </message>
    <message>
        <source>Positive phase</source>
        <extracomment>a column head of the month balance: the share of the month in the positive phase</extracomment>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Negative phase</source>
        <extracomment>a column head of the month balance: the share of the month in the negative phase</extracomment>
        <translation>Спад</translation>
    </message>
    <message>
        <source>Additional info - persons compatibility</source>
        <translation>Дополнительные сведения — совместимость</translation>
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
        <translation>гггг-мм-дд</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <extracomment>the order of a date&apos;s numbers, day first: the letters for day, month and year in the language (German tt.mm.jjjj), the &quot;.&quot; kept</extracomment>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>the order of a date&apos;s numbers, month first: the letters for month, day and year in the language (German mm/tt/jjjj), the &quot;/&quot; kept</extracomment>
        <translation>мм/дд/гггг</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The Day information of one day.</source>
        <translation>«Сведения о дне» за один день.</translation>
    </message>
    <message>
        <source>The Additional info of one month.</source>
        <translation>«Дополнительные сведения» за один месяц.</translation>
    </message>
    <message>
        <source>The compatibility of two persons.</source>
        <translation>Совместимость двух людей.</translation>
    </message>
    <message>
        <source>The best and worst days of a span of years.</source>
        <translation>Лучшие и худшие дни за период в несколько лет.</translation>
    </message>
    <message>
        <source>The crisis days of each cycle in a span of days.</source>
        <translation>Критические дни каждого цикла за период в днях.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <extracomment>%1 the option (&quot;--date&quot;), %2 the value given; YYYY-MM-DD is the form the option takes and stays as it is</extracomment>
        <translation>%1: «%2» — не дата вида YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month of the form YYYY-MM</source>
        <extracomment>%1 the option (&quot;--month&quot;), %2 the value given; YYYY-MM is the form the option takes and stays as it is</extracomment>
        <translation>%1: «%2» — не месяц вида YYYY-MM</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <extracomment>%1 the option (&quot;--years&quot;), %2 the value given, %3 and %4 the lowest and the highest number it takes</extracomment>
        <translation>%1: «%2» — не целое число от %3 до %4</translation>
    </message>
    <message>
        <source>Write the facts as JSON.</source>
        <extracomment>JSON, the form of the output, stays as it is</extracomment>
        <translation>Вывести сведения в формате JSON.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the value of --person and --with in the help, &quot;--person &lt;NAME&gt;&quot;; capitals, no blanks</extracomment>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Команда.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option</extracomment>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>The person (default: the first person shown).</source>
        <translation>Человек (по умолчанию: первый из показанных людей).</translation>
    </message>
    <message>
        <source>The shape of the curves: standard or enhanced (default: as the window).</source>
        <extracomment>standard and enhanced are the values of --shape, typed as they are</extracomment>
        <translation>Форма кривых: standard или enhanced (по умолчанию: как в окне).</translation>
    </message>
    <message>
        <source>--shape: &apos;%1&apos; is neither standard nor enhanced</source>
        <extracomment>%1 the value given; standard and enhanced are the values --shape takes, typed as they are</extracomment>
        <translation>--shape: «%1» — ни standard, ни enhanced</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 two options (&quot;--csv&quot;, &quot;--ics&quot;)</extracomment>
        <translation>%1 и %2 исключают друг друга</translation>
    </message>
    <message>
        <source>The day (default: today).</source>
        <translation>День (по умолчанию: сегодня).</translation>
    </message>
    <message>
        <source>The month (default: this month).</source>
        <translation>Месяц (по умолчанию: текущий).</translation>
    </message>
    <message>
        <source>The first person.</source>
        <translation>Первый человек.</translation>
    </message>
    <message>
        <source>The second person.</source>
        <translation>Второй человек.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 an option (&quot;--with&quot;)</extracomment>
        <translation>не указан параметр %1</translation>
    </message>
    <message>
        <source>The first month (default: this month).</source>
        <translation>Первый месяц (по умолчанию: текущий).</translation>
    </message>
    <message>
        <source>The span in years, 1 to 999 (default: as the search window).</source>
        <extracomment>N the value of --years, as the help shows it (&quot;--years &lt;N&gt;&quot;)</extracomment>
        <translation>Период в годах, от 1 до 999 (по умолчанию: как в окне поиска).</translation>
    </message>
    <message>
        <source>Best days: Average at least B percent, 51 to 99 (default: as the search window).</source>
        <extracomment>B the value of --best, as the help shows it (&quot;--best &lt;B&gt;&quot;): keep the letter</extracomment>
        <translation>Лучшие дни: «Средний» не ниже B&#xa0;%, от 51 до 99 (по умолчанию: как в окне поиска).</translation>
    </message>
    <message>
        <source>Worst days: Average at most W percent, 1 to 49 (default: as the search window).</source>
        <extracomment>W the value of --worst, as the help shows it (&quot;--worst &lt;W&gt;&quot;): keep the letter</extracomment>
        <translation>Худшие дни: «Средний» не выше W&#xa0;%, от 1 до 49 (по умолчанию: как в окне поиска).</translation>
    </message>
    <message>
        <source>Write the found days as CSV.</source>
        <extracomment>CSV, the form of the output, stays as it is</extracomment>
        <translation>Вывести найденные дни в формате CSV.</translation>
    </message>
    <message>
        <source>Write the found days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Вывести найденные дни в формате iCalendar.</translation>
    </message>
    <message>
        <source>A person, may be given more than once (default: the first person shown).</source>
        <translation>Человек; можно указать несколько раз (по умолчанию: первый из показанных людей).</translation>
    </message>
    <message>
        <source>The first day (default: today).</source>
        <translation>Первый день (по умолчанию: сегодня).</translation>
    </message>
    <message>
        <source>The span in days, 1 to 36600 (default: 30).</source>
        <translation>Период в днях, от 1 до 36&#xa0;600 (по умолчанию: 30).</translation>
    </message>
    <message>
        <source>The span in months, 1 to 1200.</source>
        <translation>Период в месяцах, от 1 до 1200.</translation>
    </message>
    <message>
        <source>Write the crisis days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Вывести критические дни в формате iCalendar.</translation>
    </message>
    <message>
        <source>the span would end after the year 9999</source>
        <translation>период закончился бы после 9999 года</translation>
    </message>
    <message>
        <source>Pelmora shows biorhythms. Without arguments it opens its window; with a command
it writes the window&apos;s texts to standard output and reads its data only.</source>
        <extracomment>the start of pelmora --help; keep the line break where a line would grow longer than 80 characters</extracomment>
        <translation>Pelmora показывает биоритмы. Без аргументов открывает своё окно; с командой
выводит тексты окна в стандартный вывод и свои данные только читает.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>the heading of the list of commands in pelmora --help</extracomment>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>&apos;pelmora COMMAND --help&apos; describes the options of a command.
Exit status: 0 done, 1 data error, 2 usage error.</source>
        <extracomment>the end of pelmora --help; COMMAND stands for a command&apos;s name, pelmora and --help are typed as they are</extracomment>
        <translation>«pelmora КОМАНДА --help» описывает параметры команды.
Код возврата: 0 — выполнено, 1 — ошибка в данных, 2 — ошибка вызова.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Выполняемая команда.</translation>
    </message>
    <message>
        <source>a command is missing; see pelmora --help</source>
        <extracomment>pelmora --help is typed as it is</extracomment>
        <translation>не указана команда; см. pelmora --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see pelmora --help</source>
        <extracomment>%1 the word given as the command; pelmora --help is typed as it is</extracomment>
        <translation>неизвестная команда «%1»; см. pelmora --help</translation>
    </message>
</context>
<context>
    <name>CrisisCalendar</name>
    <message>
        <source>Physical crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Физический кризис: %1</translation>
    </message>
    <message>
        <source>Emotional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Эмоциональный кризис: %1</translation>
    </message>
    <message>
        <source>Intellectual crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Интеллектуальный кризис: %1</translation>
    </message>
    <message>
        <source>Intuitional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Интуитивный кризис: %1</translation>
    </message>
</context>
<context>
    <name>CrisisReminders</name>
    <message>
        <source>Crisis day for %1</source>
        <extracomment>the title of a reminder, %1 the person&apos;s name</extracomment>
        <translation>Критический день: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list of cycles: %1 the cycles but the last (separated by &quot;, &quot;), %2 the last one</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 are in crisis tomorrow</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>Завтра в кризисе: %1</translation>
    </message>
    <message>
        <source>%1 are in crisis today</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>Сегодня в кризисе: %1</translation>
    </message>
    <message>
        <source>%1 is in crisis tomorrow</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>Завтра в кризисе: %1</translation>
    </message>
    <message>
        <source>%1 is in crisis today</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>Сегодня в кризисе: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a cycle&apos;s phase today in the tray tip: %1 the cycle, %2 its phase</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pelmora - %1: %2</source>
        <extracomment>the tray tip: %1 the person&apos;s name, %2 the phases of the cycles today</extracomment>
        <translation>Pelmora — %1: %2</translation>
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
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Цвет и толщина линий</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 a path that names a file where a folder should be</extracomment>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 may not be written</source>
        <extracomment>%1 a folder&apos;s path</extracomment>
        <translation>запись в %1 запрещена</translation>
    </message>
    <message>
        <source>Pelmora cannot save its files in %1: %2.
Changes made now will not be kept.</source>
        <extracomment>%1 the data folder&apos;s path, %2 why (a sentence part such as &quot;/x is not a folder&quot;)</extracomment>
        <translation>Pelmora не может сохранять свои файлы в %1: %2.
Изменения, сделанные сейчас, не сохранятся.</translation>
    </message>
</context>
<context>
    <name>DataLock</name>
    <message>
        <source>Another program holds the data files in %1. Nothing was saved to %2; try again in a moment.</source>
        <extracomment>%1 the data folder&apos;s path, %2 the path of the file that was not saved</extracomment>
        <translation>Файлы данных в %1 заняты другой программой. В %2 ничего не сохранено; повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot read the data folder %1: %2</source>
        <extracomment>%1 the folder&apos;s path, %2 what is wrong with it</extracomment>
        <translation>не удаётся прочитать папку данных %1: %2</translation>
    </message>
    <message>
        <source>no person is named &apos;%1&apos;</source>
        <extracomment>%1 the name given</extracomment>
        <translation>нет человека с именем «%1»</translation>
    </message>
    <message>
        <source>no person is stored yet</source>
        <translation>людей ещё нет</translation>
    </message>
    <message>
        <source>no person is shown; name one with --person</source>
        <extracomment>--person is typed as it is</extracomment>
        <translation>никто не выбран для показа; укажите человека через --person</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: the date of birth of %2</source>
        <extracomment>%1 the stored date text, %2 the person&apos;s name</extracomment>
        <translation>«%1» — недопустимая дата рождения: %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <extracomment>%1 the date text as typed or stored</extracomment>
        <translation>«%1» — недопустимая дата</translation>
    </message>
</context>
<context>
    <name>DayInfoText</name>
    <message>
        <source>Person %1 was not born yet.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>«%1»: этот день раньше дня рождения.</translation>
    </message>
    <message>
        <source>The real life begins in %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the time until birth in years, months and days, %2 .. %5 the same in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>До рождения осталось %1 (или %2, или %3, или %4, или %5)</translation>
    </message>
    <message>
        <source>Age: %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the age in years, months and days, %2 .. %5 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Возраст: %1 (или %2, или %3, или %4, или %5)</translation>
    </message>
    <message>
        <source>Percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Проценты: %1 и %2</translation>
    </message>
    <message>
        <source>Phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Фазы: %1 и %2</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the day</source>
        <translation>Показать день</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Pelmora met an unexpected error and did not finish what it was doing.</source>
        <translation>В Pelmora произошла непредвиденная ошибка; начатое действие не завершено.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish what Pelmora was doing.</source>
        <translation>Не хватило памяти: начатое действие Pelmora не завершено.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the settings: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.ini)</extracomment>
        <translation>%1 — файл Pelmora %2, в котором хранятся настройки: экспорт не может его заменить.
Выберите другой файл.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the persons: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.dat)</extracomment>
        <translation>%1 — файл Pelmora %2, в котором хранятся данные людей: экспорт не может его заменить.
Выберите другой файл.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the lock of the data files: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (.pelmora.lock)</extracomment>
        <translation>%1 — файл Pelmora %2, в котором хранится блокировка файлов данных: экспорт не может его заменить.
Выберите другой файл.</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help file not found</source>
        <translation>Файл справки не найден</translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <extracomment>Below &quot;Help file not found&quot;. %1 the paths of the help index, one a line</extracomment>
        <translation>Проверенные пути:
%1</translation>
    </message>
</context>
<context>
    <name>ImportPersonsDialog</name>
    <message numerus="yes">
        <source>%n entry</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n needs a change</source>
        <translation>
            <numerusform>нужно исправить — %n</numerusform>
            <numerusform>нужно исправить — %n</numerusform>
            <numerusform>нужно исправить — %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need a change</source>
        <translation>
            <numerusform>нужно исправить — %n</numerusform>
            <numerusform>нужно исправить — %n</numerusform>
            <numerusform>нужно исправить — %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new person</source>
        <translation>
            <numerusform>%n новый человек</numerusform>
            <numerusform>%n новых человека</numerusform>
            <numerusform>%n новых человек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new persons</source>
        <translation>
            <numerusform>%n новый человек</numerusform>
            <numerusform>%n новых человека</numerusform>
            <numerusform>%n новых человек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person</source>
        <translation>
            <numerusform>%n человек</numerusform>
            <numerusform>%n человека</numerusform>
            <numerusform>%n человек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons</source>
        <translation>
            <numerusform>%n человек</numerusform>
            <numerusform>%n человека</numerusform>
            <numerusform>%n человек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book ...</source>
        <translation>Чтение адресной книги…</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Person %1 already exists.</source>
        <extracomment>%1 the name of a person already stored</extracomment>
        <translation>Человек с именем «%1» уже есть.</translation>
    </message>
    <message>
        <source>Another row has the name %1.</source>
        <extracomment>%1 the name of the entry</extracomment>
        <translation>Имя «%1» есть и в другой строке.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Already there: update the birth date</source>
        <translation>Уже есть: обновить дату рождения</translation>
    </message>
    <message>
        <source>Already there: skip</source>
        <translation>Уже есть: пропустить</translation>
    </message>
    <message>
        <source>Left out: no birthday</source>
        <translation>Пропущено: нет даты рождения</translation>
    </message>
    <message>
        <source>Left out: a birthday without a year</source>
        <translation>Пропущено: дата рождения без года</translation>
    </message>
    <message>
        <source>Left out: the date cannot be read</source>
        <translation>Пропущено: не удаётся прочитать дату</translation>
    </message>
    <message>
        <source>Left out: no name</source>
        <translation>Пропущено: нет имени</translation>
    </message>
    <message>
        <source>Needs a change: longer than %1 characters</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Нужно исправить: длиннее %1 символов</translation>
    </message>
    <message>
        <source>Needs a change: an earlier entry has this name</source>
        <translation>Нужно исправить: это имя уже есть выше</translation>
    </message>
    <message>
        <source>Needs a change: characters a name may not hold</source>
        <translation>Нужно исправить: недопустимые символы</translation>
    </message>
</context>
<context>
    <name>PeriodText</name>
    <message>
        <source>Day info - %1</source>
        <extracomment>the caption of the Day information, %1 the selected day with its weekday</extracomment>
        <translation>Сведения о дне — %1</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <extracomment>%1 today&apos;s date with its weekday</extracomment>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>%1, selected day %2</source>
        <extracomment>what a screen reader says of the chart: %1 the displayed month and year, %2 the selected day with its weekday</extracomment>
        <translation>%1, выбран день: %2</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Person %1 already exists. Please, choose another name.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Человек с именем «%1» уже есть. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Please, choose another name</source>
        <translation>Выберите другое имя</translation>
    </message>
</context>
<context>
    <name>PersonName</name>
    <message>
        <source>A name must have 1 to 20 characters, without &quot;[&quot;, &quot;]&quot;, line breaks or other control characters, and without blanks at its start or end.</source>
        <translation>Имя должно содержать от 1 до 20 символов, без «[», «]», переносов строк и других управляющих символов, без пробелов в начале и в конце.</translation>
    </message>
</context>
<context>
    <name>PersonStore</name>
    <message>
        <source>The date of birth of %1 cannot be read; open Edit person to correct it.</source>
        <extracomment>%1 the person&apos;s name; Edit person is the menu item that opens the person editor</extracomment>
        <translation>Не удаётся прочитать дату рождения в записи «%1»; исправьте её в окне «Изменить данные».</translation>
    </message>
    <message>
        <source>Another program renamed or deleted %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Тем временем другая программа переименовала или удалила запись «%1»; ничего не изменено.</translation>
    </message>
    <message>
        <source>Another program added %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Тем временем другая программа добавила запись «%1»; ничего не изменено.</translation>
    </message>
    <message>
        <source>Another program renamed %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s former name, %2 the new one</extracomment>
        <translation>Тем временем другая программа переименовала запись «%1» в «%2»; ничего не изменено.</translation>
    </message>
    <message>
        <source>Another program changed the date of birth of %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name, %2 the new date of birth as stored (dd.mm.yyyy)</extracomment>
        <translation>Тем временем другая программа изменила дату рождения в записи «%1» на %2; ничего не изменено.</translation>
    </message>
    <message>
        <source>Another program changed the test results or other entries of %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Тем временем другая программа изменила результаты теста или другие данные в записи «%1»; ничего не изменено.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Человек с именем «%1» уже есть</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.bmp)&quot;</extracomment>
        <translation>Точечный рисунок BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.png)&quot;</extracomment>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Save biorhythms as picture</source>
        <translation>Сохранение биоритмов как изображения</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Export as PDF</source>
        <extracomment>the title of the save dialog of the printed page as a PDF file</extracomment>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.pdf)&quot;</extracomment>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>%1 (born on %2)</source>
        <extracomment>a person on the printed page: %1 the name, %2 the date of birth</extracomment>
        <translation>%1 (дата рождения: %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two persons&apos; names, %1 the first, %2 the second</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <extracomment>%1 the age in years, months and days</extracomment>
        <translation>Возраст: %1</translation>
    </message>
    <message>
        <source>Lived: %1 or %2 or %3 or %4.</source>
        <extracomment>%1 .. %4 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Прожито: %1, или %2, или %3, или %4.</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Проценты биоритмов: %1 и %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Проценты биоритмов: %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Фазы биоритмов: %1 и %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Фазы биоритмов: %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Проценты биоритмов: </translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Фазы биоритмов: </translation>
    </message>
    <message>
        <source>Printed at %1  %2</source>
        <extracomment>the page&apos;s right header: %1 the date of printing, %2 the time (hh:mm)</extracomment>
        <translation>Напечатано: %1  %2</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>the persons line&apos;s first line when it takes more: %1 the first person and the date of birth</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>the persons line&apos;s middle line when it takes three: the second person follows</extracomment>
        <translation>и</translation>
    </message>
    <message>
        <source>for %1 and %2</source>
        <extracomment>the persons line under the titles: %1 and %2 each a person and the date of birth</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Personal biorhythms in Standard mode</source>
        <translation>Индивидуальные биоритмы, стандартный режим</translation>
    </message>
    <message>
        <source>Personal biorhythms in Enhanced mode</source>
        <translation>Индивидуальные биоритмы, уточнённый режим</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Standard mode</source>
        <translation>Совместимость биоритмов, стандартный режим</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Enhanced mode</source>
        <translation>Совместимость биоритмов, уточнённый режим</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Совместимость: %1 и %2</translation>
    </message>
    <message>
        <source>Compatibility for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Совместимость: </translation>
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
        <translation>Для хороших и плохих дней использована градация:</translation>
    </message>
    <message>
        <source>Good days: %1</source>
        <extracomment>%1 the good days&apos; bounds of every cycle</extracomment>
        <translation>Хорошие дни: %1</translation>
    </message>
    <message>
        <source>Bad days: %1</source>
        <extracomment>%1 the bad days&apos; bounds of every cycle</extracomment>
        <translation>Плохие дни: %1</translation>
    </message>
    <message>
        <source>Good days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of good days does not fit the printed page</extracomment>
        <translation>Хороших дней по составляющей «%1» слишком много для одной страницы.</translation>
    </message>
    <message>
        <source>Good days list was truncated due for valid printing.</source>
        <translation>Список хороших дней сокращён, чтобы уместиться на странице.</translation>
    </message>
    <message>
        <source>Bad days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of bad days does not fit the printed page</extracomment>
        <translation>Плохих дней по составляющей «%1» слишком много для одной страницы.</translation>
    </message>
    <message>
        <source>Bad days list was truncated due for valid printing.</source>
        <translation>Список плохих дней сокращён, чтобы уместиться на странице.</translation>
    </message>
    <message>
        <source>Please check the good and bad days gradation and correct respective values for the days list reduction or uncheck the &quot;Print additional info&quot; button at the section &quot;Options.Show/Print ...&quot;.</source>
        <extracomment>&quot;Print additional info&quot; and &quot;Options.Show/Print ...&quot; name a check box of the display and print options and the menu entry that opens them</extracomment>
        <translation>Проверьте градацию хороших и плохих дней и измените значения, чтобы списки стали короче, или снимите флажок «Печатать „Дополнительные сведения“» в окне «Параметры › Экран и печать».</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a legend entry in Compatibility mode: %1 the component, %2 the person&apos;s name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Following biorhythms were used to calculate the average line: </source>
        <translation>Для расчёта средней линии использованы биоритмы: </translation>
    </message>
    <message>
        <source>Average line best day of month: </source>
        <translation>Лучший день месяца по средней линии: </translation>
    </message>
    <message>
        <source>Average line worst day of month: </source>
        <translation>Худший день месяца по средней линии: </translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>why a data file is not read: %1 the largest size it may have, in MiB</extracomment>
        <translation>размер больше %1&#xa0;МиБ</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be stored in %2: it holds a character or a blank that the file cannot keep in that place.</source>
        <extracomment>%1 the text refused (a name or a value), %2 the file&apos;s path</extracomment>
        <translation>«%1» нельзя сохранить в %2: в тексте есть символ или пробел, который файл не может хранить в этом месте.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
Pelmora leaves this file as it is and cannot save changes to it.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read (the system&apos;s words, or &quot;not a regular file&quot;)</extracomment>
        <translation>Не удаётся прочитать %1: %2.
Pelmora оставит этот файл как есть и не сможет сохранять в него изменения.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>why a data file is not read: it is a device, a FIFO or a socket</extracomment>
        <translation>не обычный файл</translation>
    </message>
</context>
<context>
    <name>Questionnaire</name>
    <message>
        <source>Do you smile and laugh as often as other people?</source>
        <translation>Вы улыбаетесь и смеётесь так же часто, как другие люди?</translation>
    </message>
    <message>
        <source>Do you want people to think about you better that you are?</source>
        <translation>Вам хочется, чтобы люди думали о вас лучше, чем вы есть?</translation>
    </message>
    <message>
        <source>Do you guess the right answer quickly when playing different games?</source>
        <translation>Вы быстро угадываете правильный ответ в разных играх?</translation>
    </message>
    <message>
        <source>Do you smoke?</source>
        <translation>Вы курите?</translation>
    </message>
    <message>
        <source>Do you get irritated by small things?</source>
        <translation>Вас раздражают мелочи?</translation>
    </message>
    <message>
        <source>Do you sometimes pretend to know more than you do?</source>
        <translation>Вы иногда делаете вид, что знаете больше, чем на самом деле?</translation>
    </message>
    <message>
        <source>Have you been ill more than twice in the last year?</source>
        <translation>Вы болели больше двух раз за последний год?</translation>
    </message>
    <message>
        <source>Do you stay calm when someone criticises you?</source>
        <translation>Вы сохраняете спокойствие, когда вас критикуют?</translation>
    </message>
    <message>
        <source>Do you often know who is calling before you answer the phone?</source>
        <translation>Вы часто знаете, кто звонит, ещё до того, как ответите?</translation>
    </message>
    <message>
        <source>Do you often feel tired in the afternoon?</source>
        <translation>Вы часто чувствуете усталость после обеда?</translation>
    </message>
    <message>
        <source>Does your mood change several times a day?</source>
        <translation>Ваше настроение меняется несколько раз в день?</translation>
    </message>
    <message>
        <source>Do you always admit your mistakes at once?</source>
        <translation>Вы всегда сразу признаёте свои ошибки?</translation>
    </message>
    <message>
        <source>Have your first impressions of people usually proved right?</source>
        <translation>Ваше первое впечатление о людях обычно оказывается верным?</translation>
    </message>
    <message>
        <source>Do you catch colds easily?</source>
        <translation>Вы легко простужаетесь?</translation>
    </message>
    <message>
        <source>Do you take offence easily?</source>
        <translation>Вы легко обижаетесь?</translation>
    </message>
    <message>
        <source>Does your strength vary much from one day to the next?</source>
        <translation>Ваши силы сильно меняются изо дня в день?</translation>
    </message>
    <message>
        <source>Do you always tell the truth, even when it costs you?</source>
        <translation>Вы всегда говорите правду, даже когда это вам дорого обходится?</translation>
    </message>
    <message>
        <source>Do you sometimes feel that something is about to happen before it does?</source>
        <translation>Вы иногда чувствуете, что что-то вот-вот произойдёт, ещё до того, как это случится?</translation>
    </message>
    <message>
        <source>Do you do sports or exercise at least twice a week?</source>
        <translation>Вы занимаетесь спортом или зарядкой хотя бы два раза в неделю?</translation>
    </message>
    <message>
        <source>Do sad films or books bring you to tears?</source>
        <translation>Грустные фильмы или книги доводят вас до слёз?</translation>
    </message>
    <message>
        <source>Does praise from others matter much to you?</source>
        <translation>Похвала других много для вас значит?</translation>
    </message>
    <message>
        <source>Do you consider yourself a lucky person?</source>
        <translation>Вы считаете себя везучим человеком?</translation>
    </message>
    <message>
        <source>Do you sleep well most nights?</source>
        <translation>Вы хорошо спите почти каждую ночь?</translation>
    </message>
    <message>
        <source>Do you lose your temper in traffic?</source>
        <translation>Вы выходите из себя в дорожных пробках?</translation>
    </message>
    <message>
        <source>Do you worry about what other people say about you?</source>
        <translation>Вас беспокоит, что о вас говорят другие?</translation>
    </message>
    <message>
        <source>Do you sometimes feel dizzy when you stand up quickly?</source>
        <translation>У вас иногда кружится голова, когда вы быстро встаёте?</translation>
    </message>
    <message>
        <source>Do you trust your hunches when you have to decide quickly?</source>
        <translation>Вы доверяете своему чутью, когда нужно быстро решить?</translation>
    </message>
    <message>
        <source>Do you get headaches when the weather changes?</source>
        <translation>У вас болит голова при перемене погоды?</translation>
    </message>
    <message>
        <source>Do you worry for a long time after a quarrel?</source>
        <translation>Вы долго переживаете после ссоры?</translation>
    </message>
    <message>
        <source>Do you find it hard to accept criticism?</source>
        <translation>Вам трудно принимать критику?</translation>
    </message>
    <message>
        <source>Have you ever dreamt of something that later came true?</source>
        <translation>Вам когда-нибудь снилось то, что потом сбылось?</translation>
    </message>
    <message>
        <source>Do you feel your heartbeat after climbing a few flights of stairs?</source>
        <translation>Вы чувствуете сердцебиение, поднявшись на несколько этажей по лестнице?</translation>
    </message>
    <message>
        <source>Do noisy neighbours spoil your whole day?</source>
        <translation>Шумные соседи портят вам весь день?</translation>
    </message>
    <message>
        <source>Are you content with the person you are?</source>
        <translation>Вы довольны тем, какой вы человек?</translation>
    </message>
    <message>
        <source>Do you often need a rest after a meal?</source>
        <translation>Вам часто нужен отдых после еды?</translation>
    </message>
    <message>
        <source>Do you often find lost things by following a sudden feeling?</source>
        <translation>Вы часто находите потерянные вещи, следуя внезапному чувству?</translation>
    </message>
    <message>
        <source>Do you wake up rested in the morning?</source>
        <translation>Вы просыпаетесь утром отдохнувшими?</translation>
    </message>
    <message>
        <source>Do you feel low for no clear reason now and then?</source>
        <translation>У вас время от времени бывает плохое настроение без явной причины?</translation>
    </message>
    <message>
        <source>Do you sometimes make a story sound better than it was?</source>
        <translation>Вы иногда приукрашиваете рассказ?</translation>
    </message>
    <message>
        <source>Do you sense the mood of a room as soon as you enter it?</source>
        <translation>Вы чувствуете настроение в комнате, как только входите в неё?</translation>
    </message>
    <message>
        <source>Can you work hard physically for a whole day?</source>
        <translation>Вы можете целый день заниматься тяжёлым физическим трудом?</translation>
    </message>
    <message>
        <source>Are you upset when plans change at the last moment?</source>
        <translation>Вас расстраивает, когда планы меняются в последний момент?</translation>
    </message>
    <message>
        <source>Do you often compare yourself with other people?</source>
        <translation>Вы часто сравниваете себя с другими людьми?</translation>
    </message>
    <message>
        <source>Have you ever won a prize in a lottery or a draw?</source>
        <translation>Вы когда-нибудь выигрывали приз в лотерею или в розыгрыше?</translation>
    </message>
    <message>
        <source>Does your appetite change much from day to day?</source>
        <translation>Ваш аппетит сильно меняется изо дня в день?</translation>
    </message>
    <message>
        <source>Do you find it hard to hide your feelings?</source>
        <translation>Вам трудно скрывать свои чувства?</translation>
    </message>
    <message>
        <source>Do you keep your word even in small things?</source>
        <translation>Вы держите слово даже в мелочах?</translation>
    </message>
    <message>
        <source>Do you have days when everything seems to tire you?</source>
        <translation>У вас бывают дни, когда всё вас утомляет?</translation>
    </message>
    <message>
        <source>Do you often think of a person shortly before you meet him or her?</source>
        <translation>Вы часто вспоминаете о человеке незадолго до встречи с ним?</translation>
    </message>
    <message>
        <source>Do you drink more than two cups of coffee a day?</source>
        <translation>Вы пьёте больше двух чашек кофе в день?</translation>
    </message>
    <message>
        <source>Do you get nervous while waiting for someone who is late?</source>
        <translation>Вы нервничаете, когда ждёте опаздывающего человека?</translation>
    </message>
    <message>
        <source>Can you laugh at yourself easily?</source>
        <translation>Вы легко можете посмеяться над собой?</translation>
    </message>
    <message>
        <source>Do other people&apos;s moods rub off on you?</source>
        <translation>Вам передаётся настроение других людей?</translation>
    </message>
    <message>
        <source>Do you sometimes avoid a place because of a bad feeling you cannot explain?</source>
        <translation>Вы иногда избегаете какого-то места из-за необъяснимого дурного предчувствия?</translation>
    </message>
    <message>
        <source>Do you have trouble falling asleep?</source>
        <translation>Вам трудно заснуть?</translation>
    </message>
    <message>
        <source>Does a bad night make you short-tempered the next day?</source>
        <translation>После плохой ночи вы на следующий день раздражительны?</translation>
    </message>
    <message>
        <source>Do you feel at ease when others know more than you?</source>
        <translation>Вам спокойно, когда другие знают больше вас?</translation>
    </message>
    <message>
        <source>Do your joints or back ache now and then?</source>
        <translation>У вас время от времени болят суставы или спина?</translation>
    </message>
    <message>
        <source>Do you sometimes regret words said in anger?</source>
        <translation>Вы иногда жалеете о словах, сказанных в гневе?</translation>
    </message>
    <message>
        <source>Do you feel fit most of the time?</source>
        <translation>Вы большую часть времени чувствуете себя бодрыми?</translation>
    </message>
    <message>
        <source>Do crowds make you restless?</source>
        <translation>Толпа вызывает у вас беспокойство?</translation>
    </message>
    <message>
        <source>Do you often guess the end of a film long before it comes?</source>
        <translation>Вы часто угадываете конец фильма задолго до него?</translation>
    </message>
    <message>
        <source>Do you get out of breath quickly when you run?</source>
        <translation>Вы быстро задыхаетесь при беге?</translation>
    </message>
    <message>
        <source>Are you easily moved by music?</source>
        <translation>Музыка легко трогает вас?</translation>
    </message>
    <message>
        <source>Do you feel the cold more than other people?</source>
        <translation>Вы мёрзнете сильнее других людей?</translation>
    </message>
    <message>
        <source>Would you give back extra change that a cashier gave you by mistake?</source>
        <translation>Вы вернёте лишнюю сдачу, которую кассир дал вам по ошибке?</translation>
    </message>
    <message>
        <source>Do you feel anxious before important events?</source>
        <translation>Вы тревожитесь перед важными событиями?</translation>
    </message>
    <message>
        <source>Do things tend to work out for you when you follow your instinct?</source>
        <translation>У вас обычно всё получается, когда вы следуете инстинкту?</translation>
    </message>
    <message>
        <source>Do you sit for most of your working day?</source>
        <translation>Вы сидите большую часть рабочего дня?</translation>
    </message>
    <message>
        <source>Can you say that you are satisfied with your life in general?</source>
        <translation>Вы можете сказать, что в целом довольны своей жизнью?</translation>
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
        <translation>Вы ответили на все вопросы.
Спасибо за терпение!
______________________
Влияние составляющих биоритмов
на ваше общее состояние:

Физический		%1&#xa0;%
Эмоциональный	%2&#xa0;%
Интеллектуальный	%3&#xa0;%
Интуитивный		%4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QuestionnaireDialog</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 the number of the question shown, %2 the number of questions</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>Поиск закончился бы после 9999 года.</translation>
    </message>
    <message>
        <source>The search start is not a valid month.</source>
        <translation>Начало поиска — недопустимый месяц.</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start search</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Search in progress...</source>
        <translation>Идёт поиск…</translation>
    </message>
</context>
<context>
    <name>SearchExport</name>
    <message>
        <source>Best days</source>
        <translation>Лучшие дни</translation>
    </message>
    <message>
        <source>Worst days</source>
        <translation>Худшие дни</translation>
    </message>
    <message>
        <source>Best days (%1)</source>
        <extracomment>the head of the list of best days after a search, %1 how many were found</extracomment>
        <translation>Лучшие дни (%1)</translation>
    </message>
    <message>
        <source>Worst days (%1)</source>
        <extracomment>the head of the list of worst days after a search, %1 how many were found</extracomment>
        <translation>Худшие дни (%1)</translation>
    </message>
    <message>
        <source>Best day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Лучший день (средний — %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Худший день (средний — %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Best day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Лучший день: %1 (средний — %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Худший день: %1 (средний — %2&#xa0;%)</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Спад</translation>
    </message>
    <message>
        <source>Crisis</source>
        <translation>Кризис</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Физический</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Эмоциональный</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Интеллектуальный</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Интуитивный</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>January</source>
        <comment>in a date</comment>
        <translation>января</translation>
    </message>
    <message>
        <source>February</source>
        <comment>in a date</comment>
        <translation>февраля</translation>
    </message>
    <message>
        <source>March</source>
        <comment>in a date</comment>
        <translation>марта</translation>
    </message>
    <message>
        <source>April</source>
        <comment>in a date</comment>
        <translation>апреля</translation>
    </message>
    <message>
        <source>May</source>
        <comment>in a date</comment>
        <translation>мая</translation>
    </message>
    <message>
        <source>June</source>
        <comment>in a date</comment>
        <translation>июня</translation>
    </message>
    <message>
        <source>July</source>
        <comment>in a date</comment>
        <translation>июля</translation>
    </message>
    <message>
        <source>August</source>
        <comment>in a date</comment>
        <translation>августа</translation>
    </message>
    <message>
        <source>September</source>
        <comment>in a date</comment>
        <translation>сентября</translation>
    </message>
    <message>
        <source>October</source>
        <comment>in a date</comment>
        <translation>октября</translation>
    </message>
    <message>
        <source>November</source>
        <comment>in a date</comment>
        <translation>ноября</translation>
    </message>
    <message>
        <source>December</source>
        <comment>in a date</comment>
        <translation>декабря</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>%1 the weekday, %2 the month as in a date, %3 the day in two digits, %4 the year, %5 the day without a leading zero</extracomment>
        <translation>%1, %5 %2 %4 г.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the month standing alone, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a day without its weekday (the search&apos;s lists, the printed page): %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
        <translation>%4 %1 %3 г.</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>%1 the years, %2 the months, %3 the days, each with its word</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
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
        <translation>(выберите человека)</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <extracomment>time lived: %1 the number of days, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 день</numerusform>
            <numerusform>%1 дня</numerusform>
            <numerusform>%1 дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <extracomment>time lived: %1 the number of hours, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 час</numerusform>
            <numerusform>%1 часа</numerusform>
            <numerusform>%1 часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <extracomment>time lived: %1 the number of minutes, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 минута</numerusform>
            <numerusform>%1 минуты</numerusform>
            <numerusform>%1 минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>time lived: %1 the number of seconds, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 секунда</numerusform>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore program</source>
        <translation>Восстановить окно</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>О программе Pelmora</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation>pelmora: в запущенном окне открыт диалог; файл не открыт
</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>pelmora: unable to write to standard output
</source>
        <translation>pelmora: не удаётся записать в стандартный вывод
</translation>
    </message>
</context>
<context>
    <name>pelmora::chart::MonthChart</name>
    <message>
        <source>Minimun must be greater than zero when LogScale is activated</source>
        <translation>При логарифмической шкале минимум должен быть больше нуля</translation>
    </message>
    <message>
        <source>Size must be greater than zero</source>
        <translation>Размер должен быть больше нуля</translation>
    </message>
    <message>
        <source>Log Base must be greater than one</source>
        <translation>Основание логарифма должно быть больше единицы</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the scale label at the bottom of the phases&apos; scale</extracomment>
        <translation>мин.</translation>
    </message>
    <message>
        <source>crisis</source>
        <extracomment>the scale label in the middle of the phases&apos; scale, where the curves cross</extracomment>
        <translation>кризис</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>the scale label at the top of the phases&apos; scale</extracomment>
        <translation>макс.</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::TypeAheadMenu</name>
    <message>
        <source>Type to filter</source>
        <translation>Введите часть имени</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>%1 more: type to narrow the list</source>
        <extracomment>%1 the number of names not listed</extracomment>
        <translation>Ещё %1: введите буквы, чтобы сузить список</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::WrappingSpinBox</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>pelmora::desktop::HelpWindow</name>
    <message>
        <source>Pelmora help</source>
        <translation>Справка Pelmora</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ButtonBar</name>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CrisisExportDialog</name>
    <message>
        <source>Export crisis days</source>
        <translation>Экспорт критических дней</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how the first day is shown, in Qt&apos;s date format letters (yyyy, MM, dd)</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцев</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CurveOptionsDialog</name>
    <message>
        <source>Following biorhythm will be used to calculate average line:</source>
        <translation>Для расчёта средней линии использовать биоритмы:</translation>
    </message>
    <message>
        <source>use test results to calculate average line</source>
        <translation>учитывать результаты теста при расчёте средней линии</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>%1: цвет</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>%1: толщина</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::DisplayOptionsDialog</name>
    <message>
        <source>Display and print </source>
        <translation>Экран и печать </translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Сворачивать в системный лоток</translation>
    </message>
    <message>
        <source>Start minimized on Tray</source>
        <translation>Запускать свёрнутой в системный лоток</translation>
    </message>
    <message>
        <source>Display &quot;Day info&quot;</source>
        <translation>Показывать «Сведения о дне»</translation>
    </message>
    <message>
        <source>Display &quot;Additional info&quot;</source>
        <translation>Показывать «Дополнительные сведения»</translation>
    </message>
    <message>
        <source>Print &quot;Day info&quot;</source>
        <translation>Печатать «Сведения о дне»</translation>
    </message>
    <message>
        <source>Print &quot;Additional info&quot;</source>
        <translation>Печатать «Дополнительные сведения»</translation>
    </message>
    <message>
        <source>Print footer</source>
        <translation>Печатать нижний колонтитул</translation>
    </message>
    <message>
        <source>Color print</source>
        <translation>Цветная печать</translation>
    </message>
    <message>
        <source>Choose font for printing</source>
        <translation>Шрифт для печати</translation>
    </message>
    <message>
        <source>%1 is not installed; printing uses %2.</source>
        <extracomment>%1 the font chosen for printing, %2 the font printed in instead</extracomment>
        <translation>Шрифт %1 не установлен; для печати используется %2.</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::GradationDialog</name>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Градация хороших и плохих дней</translation>
    </message>
    <message>
        <source>Range of good days, % </source>
        <translation>Диапазон хороших дней, % </translation>
    </message>
    <message>
        <source>Range of bad days, %</source>
        <translation>Диапазон плохих дней, %</translation>
    </message>
    <message>
        <source>%1 good from</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1: хорошие от</translation>
    </message>
    <message>
        <source>%1 bad to</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1: плохие до</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>от</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>до 100&#xa0;%</translation>
    </message>
    <message>
        <source>from 0% to</source>
        <extracomment>before the field of the bad days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>от 0&#xa0;% до</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPersonsDialog</name>
    <message>
        <source>Import persons from %1</source>
        <extracomment>%1 the name of the file imported from</extracomment>
        <translation>Импорт списка людей из %1</translation>
    </message>
    <message>
        <source>&amp;Name column</source>
        <translation>Столбец и&amp;мени</translation>
    </message>
    <message>
        <source>&amp;Birth date column</source>
        <translation>Столбец &amp;даты рождения</translation>
    </message>
    <message>
        <source>Date &amp;format</source>
        <translation>&amp;Формат даты</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>%1: %2 added, %3 already there, %4, %5 left out.</source>
        <extracomment>%1 the number of entries (&quot;3 entries&quot;), %2 .. %5 numbers of them, %4 says how many need a change (&quot;1 needs a change&quot;)</extracomment>
        <translation>%1: новых — %2, уже есть — %3, %4, пропущено — %5.</translation>
    </message>
    <message>
        <source>Import writes %1 and updates the birth date of %2.</source>
        <extracomment>%1 the number of new persons (&quot;2 new persons&quot;), %2 of persons (&quot;1 person&quot;)</extracomment>
        <translation>Будет добавлено: %1. Дата рождения будет обновлена: %2.</translation>
    </message>
    <message>
        <source> %1 must be changed or unticked first.</source>
        <extracomment>follows the sentence before; %1 the number of rows (&quot;2 rows&quot;)</extracomment>
        <translation> Сначала нужно исправить или снять отметку: %1.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported. The preview now shows the persons as they are.</source>
        <translation>Тем временем другая программа добавила людей; ничего не импортировано. Список теперь показывает людей такими, какие они есть сейчас.</translation>
    </message>
    <message>
        <source>%1 added, %2 updated.</source>
        <extracomment>%1 the number of persons added (&quot;2 persons&quot;), %2 the number updated</extracomment>
        <translation>Добавлено: %1; обновлено: %2.</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Импорт списка людей</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Что произойдёт</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <source>Copy person %1</source>
        <extracomment>%1 the name of the person copied</extracomment>
        <translation>Копия: %1</translation>
    </message>
    <message>
        <source>Edit person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Изменение данных: %1</translation>
    </message>
    <message>
        <source>Stored date: %1</source>
        <extracomment>%1 the birth date as the person file holds it, which cannot be read</extracomment>
        <translation>Сохранённая дата: %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonTickList</name>
    <message>
        <source>Type to filter</source>
        <translation>Введите часть имени</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonsDialog</name>
    <message>
        <source>Persons</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Даты рождения</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Удалить человека</translation>
    </message>
    <message>
        <source>Copy person</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Сортировать по имени</translation>
    </message>
    <message>
        <source>Sort by date of birth</source>
        <translation>Сортировать по дате рождения</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Пройти тест</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Результаты теста…</translation>
    </message>
    <message>
        <source>Export person ...</source>
        <translation>Экспорт выбранного человека…</translation>
    </message>
    <message>
        <source>Delete person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Удалить человека: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the person %1?</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Удалить запись «%1» вместе с результатами теста?</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::QuestionnaireDialog</name>
    <message>
        <source>Test to %1</source>
        <extracomment>%1 the name of the person who takes the test</extracomment>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Please answer the question - are you Agree or Disagree?</source>
        <translation>Ответьте на вопрос: это так или не так?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>&amp;Yes (I am agree)</source>
        <translation>&amp;Да (это так)</translation>
    </message>
    <message>
        <source>&amp;No (I am disagree)</source>
        <translation>&amp;Нет (это не так)</translation>
    </message>
    <message>
        <source>Use Yes/No button for quick jump to the next question</source>
        <translation>Переходить к следующему вопросу сразу после «Да» или «Нет»</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Предыдущий вопрос</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Следующий вопрос</translation>
    </message>
    <message>
        <source>Test is over</source>
        <translation>Тест завершён</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Remind of the crisis days of</source>
        <translation>Напоминать о критических днях:</translation>
    </message>
    <message>
        <source>Persons to remind of</source>
        <translation>Кому напоминать</translation>
    </message>
    <message>
        <source>Crisis days of</source>
        <translation>Критические дни циклов:</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Когда напоминать</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>В сам день</translation>
    </message>
    <message>
        <source>The day before</source>
        <translation>Накануне</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::SearchWindow</name>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Поиск лучших и худших дней</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <source>Export iCalendar...</source>
        <translation>Экспорт в iCalendar…</translation>
    </message>
    <message>
        <source>Best days from</source>
        <translation>Лучшие дни от</translation>
    </message>
    <message>
        <source>Worst days to</source>
        <translation>Худшие дни до</translation>
    </message>
    <message>
        <source>Range of best days, %</source>
        <translation>Диапазон лучших дней, %</translation>
    </message>
    <message>
        <source>Range of worst days, %</source>
        <translation>Диапазон худших дней, %</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>от</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>до 100&#xa0;%</translation>
    </message>
    <message>
        <source>from  0%  to</source>
        <extracomment>before the field of the worst days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>от  0&#xa0;%  до</translation>
    </message>
    <message>
        <source>Search since month</source>
        <translation>Искать с месяца</translation>
    </message>
    <message>
        <source>Search since year</source>
        <translation>Искать с года</translation>
    </message>
    <message>
        <source>Years forward</source>
        <translation>Лет вперёд</translation>
    </message>
    <message>
        <source>Search since</source>
        <translation>Искать с</translation>
    </message>
    <message>
        <source>Export the found days as CSV</source>
        <translation>Экспорт найденных дней в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the found days as iCalendar</source>
        <translation>Экспорт найденных дней в iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Файлы iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::TestResultsDialog</name>
    <message>
        <source>Influence of biorhythm components
on your general conditions:</source>
        <extracomment>the heading over the four results; the line break stays</extracomment>
        <translation>Влияние составляющих биоритмов
на ваше общее состояние:</translation>
    </message>
    <message>
        <source>Test results for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Результаты теста: %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::InfoArea</name>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Day info and Additional info</source>
        <translation>Сведения о дне и дополнительные сведения</translation>
    </message>
    <message>
        <source>Divider between the Day information and the Additional info</source>
        <translation>Разделитель между сведениями о дне и дополнительными сведениями</translation>
    </message>
    <message>
        <source>Day info</source>
        <translation>Сведения о дне</translation>
    </message>
    <message>
        <source>Day info heading</source>
        <translation>Заголовок сведений о дне</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Additional info heading</source>
        <translation>Заголовок дополнительных сведений</translation>
    </message>
    <message>
        <source>Additional info contents</source>
        <translation>Содержание дополнительных сведений</translation>
    </message>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Поиск лучших и худших дней</translation>
    </message>
    <message>
        <source>Line above the search</source>
        <translation>Линия над поиском</translation>
    </message>
    <message>
        <source>Good and bad days</source>
        <translation>Хорошие и плохие дни</translation>
    </message>
    <message>
        <source>Cycle of the lists</source>
        <translation>Цикл списков</translation>
    </message>
    <message>
        <source>List headings</source>
        <translation>Заголовки списков</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Хорошие дни</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Плохие дни</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::MainWindow</name>
    <message>
        <source>Export the crisis days as iCalendar</source>
        <translation>Экспорт критических дней в iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Файлы iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>The language you chose is shown when Pelmora starts next.</source>
        <translation>Выбранный язык будет использован при следующем запуске Pelmora.</translation>
    </message>
    <message>
        <source>Are you sure to restore all options to default?</source>
        <translation>Восстановить все настройки по умолчанию?</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Mode and persons</source>
        <translation>Режим и люди</translation>
    </message>
    <message>
        <source>Chart and its month</source>
        <translation>График и его месяц</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>График биоритмов</translation>
    </message>
    <message>
        <source>Curves shown</source>
        <translation>Показанные кривые</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Месяц и год</translation>
    </message>
    <message>
        <source>Chart and information</source>
        <translation>График и сведения</translation>
    </message>
    <message>
        <source>Divider between the chart and the information</source>
        <translation>Разделитель между графиком и сведениями</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>%1

The settings (such as the window&apos;s size and place) were not saved. Try again, or end Pelmora without saving them?</source>
        <extracomment>%1 why the settings file could not be written</extracomment>
        <translation>%1

Настройки (например, размер и положение окна) не сохранены. Повторить попытку или завершить Pelmora без их сохранения?</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Файлы vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>not a file</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: not a file.&quot;</extracomment>
        <translation>не файл</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: larger than 16 MiB.&quot;</extracomment>
        <translation>размер больше %1&#xa0;МиБ</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Импорт списка людей</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv)</source>
        <translation>Адресные книги (*.vcf *.vcard *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Export persons</source>
        <translation>Экспорт списка людей</translation>
    </message>
    <message>
        <source>There are no persons to export.</source>
        <translation>Нет людей для экспорта.</translation>
    </message>
    <message>
        <source>Reading the persons ...</source>
        <translation>Чтение списка людей…</translation>
    </message>
    <message>
        <source>Writing the persons ...</source>
        <translation>Запись списка людей…</translation>
    </message>
    <message>
        <source>Pelmora - %1</source>
        <extracomment>The window&apos;s title. %1 the mode, &quot;Personal biorhythms in Standard mode&quot;</extracomment>
        <translation>Pelmora — %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::NavigationBar</name>
    <message>
        <source>Prev Year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Prev Month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Click to select the period</source>
        <translation>Нажмите, чтобы выбрать период</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Следующий год</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PeriodDialog</name>
    <message>
        <source>Period select</source>
        <translation>Выбор периода</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Set the current period - %1</source>
        <extracomment>%1 today&apos;s month and year, &quot;September 1999&quot;</extracomment>
        <translation>Перейти к текущему периоду — %1</translation>
    </message>
    <message>
        <source>Set selected period - %1</source>
        <extracomment>%1 the chosen month and year, &quot;September 1999&quot;</extracomment>
        <translation>Перейти к выбранному периоду — %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PersonBar</name>
    <message>
        <source>Click to select the person</source>
        <translation>Нажмите, чтобы выбрать человека</translation>
    </message>
    <message>
        <source>Biorhythms for </source>
        <extracomment>Before the first person&apos;s name: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation>Биоритмы: </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the two persons&apos; names: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation> и </translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Пройти тест</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Результаты теста…</translation>
    </message>
    <message>
        <source>born on %1</source>
        <extracomment>%1 the date of birth, &quot;Tuesday, September 07, 1999&quot;</extracomment>
        <translation>Дата рождения: %1</translation>
    </message>
    <message>
        <source>Press to choose another person in place of %1, %2</source>
        <extracomment>Read to a screen reader user. %1 the person&apos;s name, %2 &quot;born on &lt;date&gt;&quot;</extracomment>
        <translation>Нажмите, чтобы выбрать другого человека вместо «%1». %2</translation>
    </message>
    <message>
        <source>Switch to Compatibility mode</source>
        <translation>Перейти в режим совместимости</translation>
    </message>
    <message>
        <source>Switch to Personal mode</source>
        <translation>Перейти в индивидуальный режим</translation>
    </message>
    <message>
        <source>Switch to Enhanced mode</source>
        <translation>Перейти в уточнённый режим</translation>
    </message>
    <message>
        <source>Switch to Standard mode</source>
        <translation>Перейти в стандартный режим</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::TopBar</name>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu&apos;s title; Alt and its first letter open the menu, as for the other two titles.</extracomment>
        <translation>Справка </translation>
    </message>
    <message>
        <source>Persons ...</source>
        <translation>Люди…</translation>
    </message>
    <message>
        <source>Import persons ...</source>
        <translation>Импорт списка людей…</translation>
    </message>
    <message>
        <source>Export persons ...</source>
        <translation>Экспорт списка людей…</translation>
    </message>
    <message>
        <source>Save as picture ...</source>
        <translation>Сохранить как изображение…</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Export as PDF ...</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message>
        <source>Export crisis days ...</source>
        <translation>Экспорт критических дней…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Average line</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Цвет и толщина линий</translation>
    </message>
    <message>
        <source>Display and print</source>
        <translation>Экран и печать</translation>
    </message>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Градация хороших и плохих дней</translation>
    </message>
    <message>
        <source>Reminders ...</source>
        <translation>Напоминания…</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Pelmora help system</source>
        <translation>Справка Pelmora</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>О программе Pelmora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Как в системе</translation>
    </message>
</context>
</TS>
