// The earlier layout becomes the current one key by key.
#include "state/DataConvert.h"
#include "StateFixture.h"
#include "state/BigNumberSlotCodec.h"

namespace mb {

using DataConvertTest = StateTest;
using C = DataConvert;

TEST_F(DataConvertTest, StepsConvertTheirKeyAndSkipWhatIsNotThere) {
    ES3Settings settings;
    DataConvert& convert = DataConvert::Instance();
    // No step runs for an absent key in a way that counts as failure: all three calls report
    // success. The gold check passes 1 as its fallback, so a key that was still missing would read
    // 1; zero shows that the conversion really stored an amount.
    EXPECT_TRUE(convert.Proc(settings, 32));
    EXPECT_TRUE(convert.Proc(settings, -1));
    EXPECT_TRUE(convert.Proc(settings, 4));
    EXPECT_TRUE(CloudData::SlotData().Load("gold", BigNumber(1, 0)).IsZero())
        << "a missing amount is written zero";
    EXPECT_TRUE(convert.Proc(settings, 9));
    EXPECT_FALSE(CloudData::KeyExists("dailyReward")) << "present-only steps skip a missing key";

    // The old amount is a mantissa and a power of ten: {5, 2} is 5 x 10^2, which must equal the
    // current 500 with exponent 0.
    CloudData::Save("energy", C::BigNumberV1{5, 2});
    EXPECT_TRUE(convert.Proc(settings, 5));
    BigNumber energy = CloudData::SlotData().Load("energy", BigNumber());
    EXPECT_EQ(energy, BigNumber(500, 0));

    // The test never sets a stored flag or a skin on the old record, so the zeros checked below
    // are what the conversion has to give them.
    C::WorkDataV1 work;
    work._level = 12;
    work._totalCost = {2.5f, 7};
    CloudData::Save("work", std::vector<C::WorkDataV1>{work});
    C::UnitDataV1 cat;
    cat._equipSlot = {4, 5, 6};
    cat._skill = {{1, 3}};
    CloudData::Save("unit", std::vector<C::UnitDataV1>{cat});
    EXPECT_TRUE(convert.Proc(settings, 10));
    EXPECT_TRUE(convert.Proc(settings, 11));
    WorkData converted = CloudData::SlotData().Load("work", std::vector<WorkData>{}).at(0);
    EXPECT_EQ(converted._level, 12);
    EXPECT_EQ(converted._totalCost._f, 2.5f);
    EXPECT_EQ(converted._totalCost._e, 7);
    EXPECT_EQ(converted._isStored, 0);
    EXPECT_EQ(converted.EquipedWorkSkin, 0);
    UnitData unit = CloudData::SlotData().Load("unit", std::vector<UnitData>{}).at(0);
    // Three old slots become four: the values keep their places and the added last slot is 0,
    // meaning {4, 5, 6} turns into {4, 5, 6, 0}.
    EXPECT_EQ(unit._equipSlot, (std::vector<int>{4, 5, 6, 0}));
    EXPECT_EQ(*unit._skill.Find(1), 3);
}

TEST_F(DataConvertTest, AFailedStepLeavesItsKeyAlone) {
    ES3Settings settings;
    CloudData::Save("specialOrder", std::vector<int>{1, 2});
    EXPECT_FALSE(DataConvert::Instance().Proc(settings, 8)) << "shorter than the current array";
    EXPECT_EQ(CloudData::SlotData().Load("specialOrder", std::vector<int>{}), (std::vector<int>{1, 2}));
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_NE(Faults::Entries()[0].message.find("data convert error:"), std::string::npos);
    // The fault was expected. The fault list is shared, so it is emptied here rather than left for
    // the next test to count.
    Faults::Clear();
}

} // namespace mb
