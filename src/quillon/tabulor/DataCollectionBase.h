// The base of every generated table asset: something that holds rows and can say how many.
#pragma once

namespace Quillon::Core::Tabulor::Data {

class DataCollectionBase
{
public:
    virtual ~DataCollectionBase() = default;

    // 0 for a table whose rows were never filled.
    virtual int Count() const = 0;

protected:
    DataCollectionBase() = default;
    DataCollectionBase(const DataCollectionBase&) = default;
    DataCollectionBase& operator=(const DataCollectionBase&) = default;
};

} // namespace Quillon::Core::Tabulor::Data
