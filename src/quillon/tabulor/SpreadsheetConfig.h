// The import configuration of the sheet importer: where the spreadsheet comes from and which sheets and
// columns become which generated row and collection classes. Only the importer reads it; the running game
// never does.
#pragma once

#include <string>
#include <vector>

namespace Quillon::Core::Tabulor::Data {

enum class ESpreadsheetSourceType
{
    GoogleSheets = 0,
    Excel = 1,
};

enum class EColumnType
{
    String = 0,
    Int = 1,
    Float = 2,
};

struct ColumnSetting
{
    std::string columnName;
    EColumnType type = EColumnType::String;
};

struct SheetSelection
{
    std::string sheetName;
    bool selected = false;
    std::vector<ColumnSetting> columns;
    std::string rowClassName;
    std::string collectionClassName;
    std::string lastSchemaHash;
    std::string expectedAssetPath;
};

struct SpreadsheetConfig
{
    ESpreadsheetSourceType source = ESpreadsheetSourceType::GoogleSheets;
    std::string spreadsheetId;
    std::string excelFilePath;
    std::string generatedNamespace = "Tabulor.Generated";
    bool autoCreateCollections = true;
    std::vector<SheetSelection> Sheets;
};

} // namespace Quillon::Core::Tabulor::Data
