// DataAsset: the base of data objects that can be handed out as one of their base classes. A data object
// fetched by name (IVariableDatabase::GetDataObject<T>) or listed in a DataCollection is read as the type
// it is listed with; when that type derives from DataAsset, it is also handed out to whoever asks for one
// of its bases ("if it is a T"), as missions are asked for as their common base. Types that do not derive
// from it are handed out as exactly their own type only.
#pragma once

namespace Voskari::ResourceDomain::Data {

class DataAsset
{
public:
    virtual ~DataAsset() = default;

protected:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
};

} // namespace Voskari::ResourceDomain::Data
