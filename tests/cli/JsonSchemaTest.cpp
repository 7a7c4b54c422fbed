// Each JSON form against its schema in docs/json, by a small checker of the
// schema words those files use: type, enum, required, properties,
// additionalProperties: false, items, minItems, maxItems, minimum, maximum,
// pattern and $ref (to #/$defs/... of the same or another schema file).
#include "CliTestData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace pelmora::cli {
namespace {

// A file that cannot be read or parsed yields an empty object. When a $ref names such a file, the
// walk in Visit finds no object at the end and reports the reference as unresolved.
QJsonObject LoadSchema(const QString& file) {
    return QJsonDocument::fromJson(testing::ReadFile(QStringLiteral(PELMORA_DOCS "/json/") + file))
        .object();
}

// Walks a value and its schema side by side and collects the faults instead of stopping at the
// first. Schema words that Visit does not look for are passed over in silence, so a schema that
// starts using a new word needs a branch for it there.
class SchemaChecker {
public:
    explicit SchemaChecker(const QString& file) : file_(file), root_(LoadSchema(file)) {}

    // The faults of the value, each with its path; empty when it conforms.
    QStringList Check(const QJsonValue& value) {
        // Cleared first, so one checker can take several values in turn.
        faults_.clear();
        Visit(file_, root_, root_, value, QStringLiteral("$"));
        return faults_;
    }

private:
    // file and root belong to the document that holds schema, not to the one the check began with:
    // a "#/$defs/..." met after a jump to another file must resolve in that other file. path grows
    // with the descent, as in "$.values[0].percent".
    void Visit(const QString& file, const QJsonObject& root, const QJsonObject& schema,
               const QJsonValue& value, const QString& path) {
        // A reference stands for the whole schema; other words beside it are not looked at,
        // because the branch returns.
        if (schema.contains("$ref")) {
            // "#/$defs/x" splits into "" and "/$defs/x" and stays in this file; a name before the
            // '#' loads that file. The '#' is required, since parts[1] is read below.
            const QStringList parts = schema["$ref"].toString().split('#');
            const QString refFile = parts[0].isEmpty() ? file : parts[0];
            const QJsonObject refRoot = parts[0].isEmpty() ? root : LoadSchema(refFile);
            // Goes down one key at a time. SkipEmptyParts drops the empty piece before the leading
            // slash. A missing key gives a value that is no object, and toObject() turns that into
            // an empty one, so the walk runs on and the test after it catches the failure.
            QJsonValue target = refRoot;
            for (const QString& key : parts[1].split('/', Qt::SkipEmptyParts)) {
                target = target.toObject()[key];
            }
            if (!target.isObject()) {
                faults_ << path + ": unresolved " + schema["$ref"].toString();
                return;
            }
            Visit(refFile, refRoot, target.toObject(), value, path);
            return;
        }
        // A wrong type ends the visit, since the remaining words would only add faults that follow
        // from this one.
        if (schema.contains("type") && !HasType(value, schema["type"].toString())) {
            faults_ << path + ": not of type " + schema["type"].toString();
            return;
        }
        if (schema.contains("enum") && !schema["enum"].toArray().contains(value)) {
            faults_ << path + ": not one of the enumerated values";
        }
        // Both bounds are inclusive: a value equal to the minimum or maximum passes.
        if (value.isDouble()) {
            if (schema.contains("minimum") && value.toDouble() < schema["minimum"].toDouble()) {
                faults_ << path + ": below the minimum";
            }
            if (schema.contains("maximum") && value.toDouble() > schema["maximum"].toDouble()) {
                faults_ << path + ": above the maximum";
            }
        }
        // The match may lie anywhere in the text, so a pattern that is to cover the whole string
        // must carry its own ^ and $.
        if (value.isString() && schema.contains("pattern") &&
            !QRegularExpression(schema["pattern"].toString()).match(value.toString()).hasMatch()) {
            faults_ << path + ": does not match " + schema["pattern"].toString();
        }
        if (value.isArray()) {
            const QJsonArray items = value.toArray();
            if (schema.contains("minItems") && items.size() < schema["minItems"].toInt()) {
                faults_ << path + ": too few items";
            }
            if (schema.contains("maxItems") && items.size() > schema["maxItems"].toInt()) {
                faults_ << path + ": too many items";
            }
            // One schema holds for every element; without "items" the loop does not run and the
            // elements go unchecked.
            for (qsizetype i = 0; i < items.size() && schema.contains("items"); ++i) {
                Visit(file, root, schema["items"].toObject(), items[i],
                      path + "[" + QString::number(i) + "]");
            }
        }
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            // A schema without "properties" or "required" gives an empty object or array here, so
            // neither adds a fault.
            const QJsonObject properties = schema["properties"].toObject();
            for (const QJsonValue& required : schema["required"].toArray()) {
                if (!object.contains(required.toString())) {
                    faults_ << path + ": " + required.toString() + " is missing";
                }
            }
            // Goes through the fields the value has, so an absent field is a fault only if
            // "required" names it.
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (properties.contains(it.key())) {
                    // Only a literal false forbids unknown fields; when the word is absent they
                    // are accepted unchecked.
                    Visit(file, root, properties[it.key()].toObject(), it.value(),
                          path + "." + it.key());
                } else if (schema["additionalProperties"] == QJsonValue(false)) {
                    faults_ << path + ": " + it.key() + " is not expected";
                }
            }
        }
    }

    // JSON has a single number type, so an integer is a number without a fraction: 3.0 passes, 3.5
    // does not. A type name not handled here matches no value and is reported as a wrong type.
    static bool HasType(const QJsonValue& value, const QString& type) {
        if (type == "integer") {
            return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
        }
        return (type == "object" && value.isObject()) || (type == "array" && value.isArray()) ||
               (type == "string" && value.isString()) || (type == "number" && value.isDouble()) ||
               (type == "boolean" && value.isBool());
    }

    QString file_;
    QJsonObject root_;
    QStringList faults_;
};

// Uses EXPECT, because ASSERT cannot leave a function that returns a value. After a failure the
// caller gets whatever could be parsed, at worst an empty object.
QJsonObject Output(const QStringList& arguments) {
    const CommandResult result = RunCommandLine(arguments, testing::FixtureEnvironment());
    EXPECT_EQ(result.exitCode, ExitOk) << result.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

TEST(JsonSchemaTest, EveryFormConformsToItsSchema) {
    struct Form {
        const char* schema;
        QStringList arguments;
    };
    const Form forms[] = {
        {"day.schema.json", {"day", "--json"}},
        {"day.schema.json", {"day", "--json", "--person", "Zoë, Jr.", "--date", "1999-12-31"}},
        {"day.schema.json", {"day", "--json", "--person", "Bob", "--shape", "enhanced"}},
        {"month.schema.json", {"month", "--json", "--month", "2024-02"}},
        {"month.schema.json", {"month", "--json", "--month", "2023-12", "--shape", "enhanced"}},
        {"compat.schema.json", {"compat", "--json", "--person", "Ann", "--with", "Bob"}},
        {"search.schema.json", {"search", "--json", "--from", "2024-01", "--years", "2"}},
        {"crisis.schema.json",
         {"crisis", "--json", "--person", "Ann", "--person", "Zoë, Jr.", "--months", "1"}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.arguments.join(' ').toStdString());
        EXPECT_EQ(SchemaChecker(form.schema).Check(Output(form.arguments)), QStringList());
    }
}

// A person is born on the birth day itself, not the day after.
TEST(JsonSchemaTest, BornFromTheBirthDayOn) {
    // Ann's birth date is 1965-03-07: the count is 0 on that day and negative before it.
    const struct {
        const char* date;
        bool born;
        double livedDays;
    } days[] = {{"1965-03-06", false, -1}, {"1965-03-07", true, 0}, {"1965-03-08", true, 1}};
    for (const auto& day : days) {
        const QJsonObject object = Output({"day", "--json", "--person", "Ann", "--date", day.date});
        // The default is the opposite of what is expected, so a missing or non-boolean field
        // fails.
        EXPECT_EQ(object["born"].toBool(!day.born), day.born) << day.date;
        EXPECT_EQ(object["livedDays"].toDouble(), day.livedDays) << day.date;
    }
}

// The checker finds what a wrong form would hold, so a pass above means
// something.
TEST(JsonSchemaTest, TheCheckerFindsFaults) {
    const QJsonObject day = Output({"day", "--json"});
    // The spoilers below change the first value and remove the last, so the list must be complete
    // before they run.
    ASSERT_EQ(day["values"].toArray().size(), 5);
    struct Fault {
        const char* what;
        std::function<void(QJsonObject&)> spoil;
    };
    const Fault faults[] = {
        {"missing field", [](QJsonObject& o) { o.remove("livedDays"); }},
        {"unexpected field", [](QJsonObject& o) { o["extra"] = 1; }},
        {"wrong type", [](QJsonObject& o) { o["born"] = "yes"; }},
        {"bad date", [](QJsonObject& o) { o["date"] = "05.03.2024"; }},
        {"bad enum", [](QJsonObject& o) { o["shape"] = "round"; }},
        {"percent out of range",
         [](QJsonObject& o) {
             // Qt's JSON arrays and objects are values, so each level is copied out, changed and
             // written back from the inside outwards.
             QJsonArray values = o["values"].toArray();
             QJsonObject first = values[0].toObject();
             first["percent"] = 101;
             values[0] = first;
             o["values"] = values;
         }},
        {"a value too few",
         [](QJsonObject& o) {
             QJsonArray values = o["values"].toArray();
             values.removeLast();
             o["values"] = values;
         }},
    };
    for (const Fault& fault : faults) {
        // Each fault starts from a fresh copy, so they do not add up.
        QJsonObject spoilt = day;
        fault.spoil(spoilt);
        // Exactly one fault: the spoilt place is found, and the untouched rest of the form raises
        // nothing.
        EXPECT_EQ(SchemaChecker("day.schema.json").Check(spoilt).size(), 1) << fault.what;
    }
}

} // namespace
} // namespace pelmora::cli
