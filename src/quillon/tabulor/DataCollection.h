// DataCollection<T>: a generated balancing table, a list of rows of type T. Each generated table is a class
// `Tabulor::Generated::<Name>Collection` deriving from DataCollection<<Name>Row>; the rows declare their
// fields with MORVESSA_JSON_FIELDS (engine/json/Json.h).
//
// The tables ship as JSON files under assets/tables/, one per table, named after the collection's object
// name ("StagedataCollection" is assets/tables/StagedataCollection.json). A file is one object with one
// key, "Items", an array of row objects whose keys are the row's field names:
//
//     {"Items": [{"Stage": 0, "Wave": 0, "EnemyId": "Slime"}, {"Stage": 0, "Wave": 1, "EnemyId": "Bat"}]}
//
// Reading keeps the file's row order. Within a row, fields are read tolerantly: a missing field or one of
// the wrong type keeps the row's default, unknown keys are ignored. The shape itself is checked: a text
// that is not a JSON object, an "Items" that is not an array, or a row that is not an object fails with a
// message naming the problem, and the table keeps the rows it had. A file without "Items" is an empty table.
// What reads but will not serve is logged as a warning naming the table (its object name) and the row: no
// "Items", no rows, or a row whose field is missing or of the wrong type (only its first such field).
#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"
#include "engine/log/Log.h"
#include "quillon/tabulor/DataCollectionBase.h"
#include "quillon/tabulor/IAutoDataCollection.h"

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillon::Core::Tabulor::Data {

template <class T>
class DataCollection : public DataCollectionBase, public Abstraction::IAutoDataCollection<T>
{
public:
    static constexpr std::string_view ITEMS_KEY = "Items";

    DataCollection() = default;
    explicit DataCollection(std::vector<T> items) : _items(std::move(items)) {}

    int Count() const override { return static_cast<int>(_items.size()); }
    const std::vector<T>& Items() const override { return _items; }
    const std::vector<T>& GetItems() const override { return _items; }
    void SetItems(std::vector<T> items) { _items = std::move(items); }
    // The name the table's messages use.
    void SetObjectName(std::string name) { _objectName = std::move(name); }

    static constexpr std::string_view TABLES_FOLDER = "tables/";

    // Replaces the rows with those of the packaged table assets/tables/<objectName>.json. A missing or
    // damaged file fails with a message naming the table and keeps the rows.
    Engine::Status Load(std::string_view objectName)
    {
        _objectName = std::string(objectName);
        const std::string path = std::string(TABLES_FOLDER) + std::string(objectName) + ".json";
        Engine::Result<std::string> text = Engine::Resources::LoadText(path);
        if (!text) {
            return Engine::Status::Fail(fmt::format("table {0}: {1}", objectName, text.ErrorMessage()));
        }
        Engine::Status read = ReadJson(text.Value());
        if (!read)
            return Engine::Status::Fail(fmt::format("table {0}: {1}", objectName, read.ErrorMessage()));
        return read;
    }

    // Replaces the rows with those of a table file's text (the format above).
    Engine::Status ReadJson(std::string_view text)
    {
        Engine::Result<Engine::Json::Value> parsed = Engine::Json::Parse(text);
        if (!parsed) {
            return Engine::Status::Fail(fmt::format("table text is not JSON: {0}", parsed.ErrorMessage()));
        }
        const Engine::Json::Value& root = parsed.Value();
        if (!root.is_object()) {
            return Engine::Status::Fail("table text is not a JSON object");
        }
        const std::string name = _objectName.empty() ? std::string("(unnamed)") : _objectName;
        const auto found = root.find(std::string(ITEMS_KEY));
        if (found == root.end()) {
            Engine::Log::WarningF("Table {0} has no \"{1}\": it holds no rows", name, ITEMS_KEY);
            _items.clear();
            return Engine::Status::Success();
        }
        if (!found->is_array()) {
            return Engine::Status::Fail(fmt::format("table \"{0}\" is not an array", ITEMS_KEY));
        }
        std::vector<T> items;
        items.reserve(found->size());
        for (const Engine::Json::Value& rowValue : *found) {
            if (!rowValue.is_object()) {
                return Engine::Status::Fail(fmt::format("table row {0} is not an object", items.size()));
            }
            if (const std::optional<std::string> mismatch = Engine::Json::Mismatch<T>(rowValue)) {
                Engine::Log::WarningF("Table {0} row {1}: {2}; the field keeps its default", name,
                                      items.size() + 1, *mismatch);
            }
            T row{};
            Engine::Json::FromValue(rowValue, row);
            items.push_back(std::move(row));
        }
        if (items.empty()) {
            Engine::Log::WarningF("Table {0} has no rows", name);
        }
        _items = std::move(items);
        return Engine::Status::Success();
    }

private:
    std::string _objectName;
    std::vector<T> _items;
};

} // namespace Quillon::Core::Tabulor::Data
