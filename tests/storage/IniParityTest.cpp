// The INI document against the one it replaced (kept with the fuzz targets):
// on random files built from the pieces that matter to the syntax, both read
// the same and stay alike through the same changes.
#include "legacy/ReaderParity.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <random>

namespace pelmora::storage {
namespace {

// Headers, case twins, entries with blanks and quotes, comments, lines
// outside sections, byte order marks, Windows-1252 and UTF-8 text, a sign
// that folds to an ASCII letter, and both line ends.
const char* const Pieces[] = {"[Anna]",
                              "[anna]",
                              "[ANNA ]",
                              " [Bob] x",
                              "[]",
                              "[a]b]",
                              "[no end",
                              "BIRTHDAY",
                              "birthday",
                              "Key",
                              "=",
                              " = ",
                              "\"q\"",
                              "'q'",
                              "value",
                              "  ",
                              "\t",
                              ";c=1",
                              "#c=2",
                              "\xEF\xBB\xBF",
                              "\xE9t\xE9",
                              "\xC3\xA9",
                              "\xE2\x84\xAA",
                              "[\xC3\x89mile]",
                              "[\xC9mile]",
                              "0",
                              "1",
                              "\r\n",
                              "\n",
                              "\r\n",
                              "\n",
                              "\r"};

QByteArray RandomFile(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(Pieces) - 1);
    QByteArray file;
    for (int i = length(random); i > 0; --i) {
        file += Pieces[piece(random)];
    }
    return file;
}

TEST(IniParityTest, RandomFilesReadAndChangeAlike) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        const QByteArray file = RandomFile(random);
        QByteArray choices;
        for (int i = 0; i < 12; ++i) {
            choices += static_cast<char>(byte(random));
        }
        const std::string difference = legacy::ReaderParity(file, choices);
        ASSERT_TRUE(difference.empty())
            << difference << "\nfile: " << file.toPercentEncoding().constData()
            << "\nchoices: " << choices.toHex().constData();
    }
}

} // namespace
} // namespace pelmora::storage
