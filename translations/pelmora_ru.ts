<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <source>The search would end after the year 9999.</source>
        <translation>Поиск закончился бы после 9999 года.</translation>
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
        <source>Another program added persons in the meantime; nothing was imported.</source>
        <translation>Тем временем другая программа добавила людей; ничего не импортировано.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Человек с именем «%1» уже есть</translation>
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
        <extracomment>a day in the search&apos;s lists: %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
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
</TS>
