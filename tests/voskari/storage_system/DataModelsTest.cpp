/*
 * Exercises an item store that grows in steps, along with number types that keep their value in
 * packed form. The fixture subscribes a recorder to the add, update and delete events of the
 * store, so tests can compare the recorded sequence with the changes they made. Further tests pass
 * the store through JSON and look at the raw words behind the packed numbers.
 */
#include "StorageTestSupport.h"
#include "voskari/storage_system/data/DataState.h"
#include "voskari/storage_system/data/DefaultDataModel.h"
#include "voskari/storage_system/data/IntData.h"
#include "voskari/storage_system/data/LongData.h"

#include <gtest/gtest.h>

using namespace StorageTests;
using Voskari::StorageSystem::Data::DataState;
using Voskari::StorageSystem::Data::DefaultDataModel;
using Voskari::StorageSystem::Data::IntData;
using Voskari::StorageSystem::Data::LongData;

namespace {

// An item found by its id; its amount is the content that updates replace.
struct Item final : IStorageDataItem
{
    int id = 0;
    int amount = 0;

    Item() = default;
    Item(int id, int amount) : id(id), amount(amount) {}
    bool Equals(const IStorageDataItem& other) const override
    {
        // An item of another type makes the cast null and compares unequal. The amount is left
        // out, so Item(1, 20) matches a stored Item(1, 10) and can replace it.
        const auto* item = dynamic_cast<const Item*>(&other);
        return item != nullptr && item->id == id;
    }
    MORVESSA_JSON_FIELDS(id, amount)
};

class DefaultDataModelTest : public ::testing::Test
{
protected:
    DefaultDataModel<Item> model;
    std::vector<std::string> events;

    void SetUp() override
    {
        model.Initialization();
        // Builds one handler per event, giving entries such as "add1". The handler keeps just the
        // pointer to the prefix, which stays valid because string literals live as long as the
        // program.
        auto record = [this](const char* what) {
            return [this, what](const SerializedType&, const Item& item) {
                events.push_back(std::string(what) + std::to_string(item.id));
            };
        };
        model.OnItemAdd.Add(record("add"));
        model.OnItemUpdate.Add(record("update"));
        model.OnItemDelete.Add(record("delete"));
    }
};

} // namespace

TEST_F(DefaultDataModelTest, UpdateWithoutTheAddFlagChangesNothingForAnUnknownItem)
{
    model.UpdateItem(Item(1, 10), false);
    EXPECT_EQ(model.DataCount(), 0);
    EXPECT_FALSE(model.IsChanged());
    EXPECT_TRUE(events.empty());

    model.UpdateItem(Item(1, 10), true);
    model.UpdateItem(Item(1, 20), false);
    EXPECT_EQ(model.DataCount(), 1);
    EXPECT_EQ(model.GetAllItems().front().amount, 20);
    EXPECT_EQ(events, (std::vector<std::string>{"add1", "update1"}));
    model.SetAsSaved();
    EXPECT_FALSE(model.IsChanged());
}

TEST_F(DefaultDataModelTest, CapacityGrowsByTenBeforeTheSearch)
{
    for (int id = 0; id < 10; ++id) {
        model.UpdateItem(Item(id, 0), true);
    }
    // Ten adds fill the array exactly, so the next update finds it full.
    EXPECT_EQ(model.Capacity(), 10);
    model.UpdateItem(Item(3, 1), false); // held already, yet the full array grows first
    EXPECT_EQ(model.Capacity(), 20);
    // The eleventh item fits into the room gained by the update before it, so the capacity stays
    // at 20.
    model.UpdateItem(Item(10, 0), true);
    EXPECT_EQ(model.DataCount(), 11);
    EXPECT_EQ(model.Capacity(), 20);
}

TEST_F(DefaultDataModelTest, RemovingMovesTheLastItemIntoTheGap)
{
    model.UpdateItem(Item(1, 0), true);
    EXPECT_TRUE(model.RemoveItem(Item(1, 0)));
    EXPECT_EQ(model.DataCount(), 0);
    // Counts one entry instead of comparing the whole list, which also holds the add.
    EXPECT_EQ(std::count(events.begin(), events.end(), "delete1"), 1);
    EXPECT_FALSE(model.RemoveItem(Item(1, 0)));

    for (int id : {1, 2, 3}) {
        model.UpdateItem(Item(id, 0), true);
    }
    EXPECT_TRUE(model.RemoveItem(Item(1, 0)));
    std::vector<int> ids;
    for (const Item& item : model.GetAllItems()) {
        ids.push_back(item.id);
    }
    // Removing index 0 of 1, 2, 3 puts the last item there and gives 3, 2. Order is not kept, so
    // an index taken before a removal may point to another item afterwards.
    EXPECT_EQ(ids, (std::vector<int>{3, 2}));
    EXPECT_EQ(model.FindItem(Item(2, 0)), 1);
    EXPECT_EQ(model.FindItem([](const Item& item) { return item.id == 3; }).id, 3);
    // Calling an empty std::function would throw, so it has to be caught first; the id 0 is that
    // of a default Item and of none stored here.
    EXPECT_EQ(model.FindItem(std::function<bool(const Item&)>()).id, 0);
}

TEST_F(DefaultDataModelTest, ReadFromAFileItIsValidOnlyWithAnArrayThatHoldsItsCount)
{
    TestJsonHandler json;
    model.SetFileName("items.bin");
    model.UpdateItem(Item(7, 70), true);
    auto read = json.Deserialize<DefaultDataModel<Item>>(json.Serialize(model));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsInvalid());
    EXPECT_EQ(read->ModelName(), "items.bin");
    EXPECT_EQ(read->GetAllItems().front().amount, 70);

    const char* invalid[] = {R"({"_itemCounter":0})", R"({"_itemCounter":5,"_items":[{"id":1}]})",
                             R"({"_itemCounter":-1,"_items":[{"id":1}]})"};
    for (const char* text : invalid) {
        auto damaged = json.Deserialize<DefaultDataModel<Item>>(text);
        // These texts still deserialize, so a loader has to ask IsInvalid before it uses the
        // items. They cover a missing array, a count of 5 over one item and a negative count.
        ASSERT_TRUE(damaged);
        EXPECT_TRUE(damaged->IsInvalid()) << text;
    }
}

TEST(PackedValues, KeepTheirNumbersAndNeverStoreThemPlain)
{
    IntData value;
    value.DataValue(5);
    EXPECT_EQ(value.DataValue(), 5u);
    // 5 shifted left by three is 40, and nonzero low bits on top of it give 41 to 47.
    EXPECT_GE(value.data, 41u);
    EXPECT_LE(value.data, 47u);

    LongData big;
    big.DataValue((1ull << 60) + 3);
    EXPECT_EQ(big.DataValue(), (1ull << 60) + 3);
    EXPECT_NE(big.data & 7u, 0u);

    DataState state(1, 1);
    // Both values share one word, one starting at bit 2 and the other at bit 34.
    EXPECT_EQ(state.data, (1ull << 2) | (1ull << 34));
    state.LastValue(9);
    state.NewValue(4);
    EXPECT_EQ(state.LastValue(), 9u);
    EXPECT_EQ(state.NewValue(), 4u);
    // The mask covers bits 0, 1, 32 and 33, the two below each value, which the setters have to
    // leave clear.
    EXPECT_EQ(state.data & 0x300000003ull, 0u);
}
