/*
 * Holds blackboard variable names as string literals, grouped by the blackboard that carries them.
 * The stat groups come in pairs: a base group whose variables are lists by level, and a current
 * group that inherits the same names for the entry copied out of each list. The cost groups follow
 * the pattern that `CostKey` in CostBlackboards.cpp builds at run time: a purpose, an object's
 * name and its persistent id, joined by underscores. A constant and that text have to agree letter
 * for letter, or they lead to different variables.
 */
#pragma once

/// The variable names of the stat and cost blackboards, which scene data, graphs and the remote configuration
/// share, blanks and full stops included. The cost keys are those of the large island.
namespace buildings::GlobalBlackboardConstants {

// `CurrentBuildingStats::UpdateStat` reads the base list and writes the current value under one
// name, so a variable renamed in one blackboard alone breaks the pair; a base list that is absent
// or empty makes the copy throw. `auto` makes each constant a `const char*`, so == between two of
// them compares addresses, not text.
struct BaseBuildingStats {
    static constexpr auto Storage_LumbermillCapacity = "Storage_LumbermillCapacity";
    static constexpr auto Storage_QuarryCapacity = "Storage_QuarryCapacity";
    static constexpr auto CampFire_FoodRequirement = "CampFire_FoodRequirement";
    static constexpr auto CampFire_Health = "CampFire_Health";
    static constexpr auto Tent_BasePopulation = "Tent_BasePopulation";
    // The three markets share the same four suffixes and differ in the prefix alone.
    static constexpr auto StoneMarket_AmountToBuy = "StoneMarket_AmountToBuy";
    static constexpr auto StoneMarket_PaymentInReturn = "StoneMarket_PaymentInReturn";
    static constexpr auto StoneMarket_InverseAmountToBuy = "StoneMarket_InverseAmountToBuy";
    static constexpr auto StoneMarket_InversePaymentInReturn = "StoneMarket_InversePaymentInReturn";
    static constexpr auto WoodMarket_AmountToBuy = "WoodMarket_AmountToBuy";
    static constexpr auto WoodMarket_PaymentInReturn = "WoodMarket_PaymentInReturn";
    static constexpr auto WoodMarket_InverseAmountToBuy = "WoodMarket_InverseAmountToBuy";
    static constexpr auto WoodMarket_InversePaymentInReturn = "WoodMarket_InversePaymentInReturn";
    static constexpr auto FoodMarket_AmountToBuy = "FoodMarket_AmountToBuy";
    static constexpr auto FoodMarket_PaymentInReturn = "FoodMarket_PaymentInReturn";
    static constexpr auto FoodMarket_InverseAmountToBuy = "FoodMarket_InverseAmountToBuy";
    static constexpr auto FoodMarket_InversePaymentInReturn = "FoodMarket_InversePaymentInReturn";
    // `Tower` joins two integer stats into its firing interval, the digits before and after the
    // decimal point: 1 and 25 make 1.25 s. Both have to be copied for the same level, or the
    // halves of two intervals get mixed.
    static constexpr auto Tower_FireIntervalDec = "Tower_FireIntervalDec";
    static constexpr auto Tower_FireIntervalFloatingPoint = "Tower_FireIntervalFloatingPoint";
    static constexpr auto Lumbermill_ServantRequirements = "Lumbermill_ServantRequirements";
    static constexpr auto Quarry_ServantRequirements = "Quarry_ServantRequirements";
    static constexpr auto RockServant_Capacity = "RockServant_Capacity";
    static constexpr auto TreeServant_Capacity = "TreeServant_Capacity";
    static constexpr auto Lumbermill_IdleGenerationAmountPerSecPerServant =
        "Lumbermill_IdleGenerationAmountPerSecPerServant";
    // The text ends in a full stop, which an identifier can't contain, so the constant ends in an
    // underscore instead. The full stop is part of the key, and the lumbermill's counterpart has
    // none.
    static constexpr auto Quarry_IdleGenerationAmountPerSecPerServant_ =
        "Quarry_IdleGenerationAmountPerSecPerServant.";
    static constexpr auto Lumbermill_Upkeep = "Lumbermill_Upkeep";
    static constexpr auto Quarry_Upkeep = "Quarry_Upkeep";
};
// Adds nothing, since the current blackboard uses the base names unchanged. At level 2,
// `Storage_QuarryCapacity` names a list in the base blackboard and, in the current one, the single
// value copied from entry 2. A name added to the base group appears here by inheritance.
struct CurrentBuildingStats : BaseBuildingStats {};

struct ToolStats {
    static constexpr auto Player_Axe = "Player_Axe";
    static constexpr auto Player_PickAxe = "Player_PickAxe";
    static constexpr auto Player_HuntingBow = "Player_HuntingBow";
    static constexpr auto Player_Longbow = "Player_Longbow";
    static constexpr auto Player_Hammer = "Player_Hammer";
    static constexpr auto Player_FishingRod = "Player_FishingRod";
};
// The same scheme as for buildings: one name serves the list of levels and the entry reached.
struct CurrentToolStats : ToolStats {};

// These are resource keys, not tool names. `GetUpgradeCostOfNextLevel` looks up the kind that a
// tool gathers, so "Wood" leads to the prices of the tool that gathers wood, whatever kinds those
// prices are paid in.
struct ToolUpgradeRequirements {
    static constexpr auto Wood = "Wood";
    static constexpr auto Stone = "Stone";
    static constexpr auto Construction = "Construction";
    static constexpr auto Fish = "Fish";
    static constexpr auto Meat = "Meat";
    static constexpr auto Blood = "Blood";
};

// Each variable holds a single cost. The identifiers turn the hyphens and blanks of the text into
// underscores, so only the text can be given to `ExtractId`, which cuts at the last underscore:
// "Build_Tent_b8978558-c72a-4c91-ae19-fc51fdb86c73" gives "b8978558-c72a-4c91-ae19-fc51fdb86c73".
// Renaming an object or changing its id changes its key, and `GetBuildRequirements` then returns
// an empty cost until the variable is renamed too.
struct BuildingRequirements {
    static constexpr auto Build_Blacksmith_a794682b_0bc8_4cb7_b301_4284416ecb77 =
        "Build_Blacksmith_a794682b-0bc8-4cb7-b301-4284416ecb77";
    static constexpr auto Build_Bridge1_e19a88cd_7d4a_443f_8a59_61da4f3751a9 =
        "Build_Bridge1_e19a88cd-7d4a-443f-8a59-61da4f3751a9";
    static constexpr auto Build_Bridge2_10e8f47c_54b6_4781_b6a4_34e1b7365b5a =
        "Build_Bridge2_10e8f47c-54b6-4781-b6a4-34e1b7365b5a";
    // The digit belongs to the object's name. The two campfires also have different ids, so each
    // has a cost of its own.
    static constexpr auto Build_CampFire1_e75e1cf0_be6c_481c_9776_18a3d373f35f =
        "Build_CampFire1_e75e1cf0-be6c-481c-9776-18a3d373f35f";
    static constexpr auto Build_CampFire2_5e7fea87_869f_4730_bbd5_c1850447d155 =
        "Build_CampFire2_5e7fea87-869f-4730-bbd5-c1850447d155";
    static constexpr auto Build_FoodMarket1_0457ea60_ced0_428a_b1c7_53f456dfe424 =
        "Build_FoodMarket1_0457ea60-ced0-428a-b1c7-53f456dfe424";
    static constexpr auto Build_FoodMarket2_d98af8e0_e0e3_4537_adcd_745ecbc7fb2a =
        "Build_FoodMarket2_d98af8e0-e0e3-4537-adcd-745ecbc7fb2a";
    static constexpr auto Build_Lumbermill_cb7b6777_9322_43da_aa28_ee3fe57ea9f1 =
        "Build_Lumbermill_cb7b6777-9322-43da-aa28-ee3fe57ea9f1";
    static constexpr auto Build_Quarry_a763b6f2_5a6e_4360_9006_b7639f72e35f =
        "Build_Quarry_a763b6f2-5a6e-4360-9006-b7639f72e35f";
    static constexpr auto Build_Ship_fbe7c280_d243_448b_8ae6_289f1b7a6483 =
        "Build_Ship_fbe7c280-d243-448b-8ae6-289f1b7a6483";
    static constexpr auto Build_StoneMarket_6f22fc2e_7297_4333_8adf_c45d2d5828fe =
        "Build_StoneMarket_6f22fc2e-7297-4333-8adf-c45d2d5828fe";
    static constexpr auto Build_Tent_b8978558_c72a_4c91_ae19_fc51fdb86c73 =
        "Build_Tent_b8978558-c72a-4c91-ae19-fc51fdb86c73";
    static constexpr auto Build_Tower1_ee2e6906_61ab_4232_960a_26eb89d99b1a =
        "Build_Tower1_ee2e6906-61ab-4232-960a-26eb89d99b1a";
    static constexpr auto Build_Tower2_71f44623_5bb4_44f4_9f44_39d4bc6b086a =
        "Build_Tower2_71f44623-5bb4-44f4-9f44-39d4bc6b086a";
    static constexpr auto Build_Tower3_bdc18413_0627_4d42_a8db_4b5469567eb0 =
        "Build_Tower3_bdc18413-0627-4d42-a8db-4b5469567eb0";
    static constexpr auto Build_WoodMarket_4aa889c5_5e2c_40b1_b572_8441e514a3e8 =
        "Build_WoodMarket_4aa889c5-5e2c-40b1-b572-8441e514a3e8";
    static constexpr auto Build_WoodenDoor1_cc3aabaa_9de8_4974_b45f_e25ce19bbf00 =
        "Build_WoodenDoor1_cc3aabaa-9de8-4974-b45f-e25ce19bbf00";
    static constexpr auto Build_WoodenDoor2_b10df090_e450_4db1_bf2d_e5a8148834de =
        "Build_WoodenDoor2_b10df090-e450-4db1-bf2d-e5a8148834de";
    // The blank before the number is part of the object's name and has to stay in the key. The
    // name's own underscores do no harm, because the id starts after the last one.
    static constexpr auto Build_WoodenWall_Bend_lvl1_1_d8449a3a_42d3_401d_8d2d_dbc2f1a33898 =
        "Build_WoodenWall_Bend_lvl1 1_d8449a3a-42d3-401d-8d2d-dbc2f1a33898";
    static constexpr auto Build_WoodenWall_Bend_lvl1_2_ed9995f0_b6ce_41f4_ada3_5000cad10223 =
        "Build_WoodenWall_Bend_lvl1 2_ed9995f0-b6ce-41f4-ada3-5000cad10223";
    static constexpr auto Build_WoodenWall_Bend_lvl1_3_cd2f45f3_28ad_4e7f_a31e_888a08250ebb =
        "Build_WoodenWall_Bend_lvl1 3_cd2f45f3-28ad-4e7f-a31e-888a08250ebb";
    static constexpr auto Build_WoodenWall_Bend_lvl1_4_2a9f0b69_424a_4d26_af10_aceeec0e958d =
        "Build_WoodenWall_Bend_lvl1 4_2a9f0b69-424a-4d26-af10-aceeec0e958d";
    static constexpr auto Build_WoodenWall_Bend_lvl1_5_e2776dca_dd08_4ff7_9dac_c3b3c9d53525 =
        "Build_WoodenWall_Bend_lvl1 5_e2776dca-dd08-4ff7-9dac-c3b3c9d53525";
    static constexpr auto Build_WoodenWall_Bend_lvl1_6_b3b2fce9_3cdf_4227_954b_0f5359b73164 =
        "Build_WoodenWall_Bend_lvl1 6_b3b2fce9-3cdf-4227-954b-0f5359b73164";
    static constexpr auto Build_WoodenWall_Bend_lvl1_7_a83b63be_ac3e_4189_8550_069dc114d6db =
        "Build_WoodenWall_Bend_lvl1 7_a83b63be-ac3e-4189-8550-069dc114d6db";
};

// Each variable holds a list of costs, not one. As `Upgrade::Level` reads such a list, entry k is
// the price of reaching level k. The ids are those of the build keys, so an id alone doesn't tell
// a build cost from an upgrade price; the prefix does.
struct BuildingUpgradeRequirements {
    static constexpr auto Upgrade_Blacksmith_a794682b_0bc8_4cb7_b301_4284416ecb77 =
        "Upgrade_Blacksmith_a794682b-0bc8-4cb7-b301-4284416ecb77";
    static constexpr auto Upgrade_Bridge1_e19a88cd_7d4a_443f_8a59_61da4f3751a9 =
        "Upgrade_Bridge1_e19a88cd-7d4a-443f-8a59-61da4f3751a9";
    static constexpr auto Upgrade_Bridge2_10e8f47c_54b6_4781_b6a4_34e1b7365b5a =
        "Upgrade_Bridge2_10e8f47c-54b6-4781-b6a4-34e1b7365b5a";
    static constexpr auto Upgrade_CampFire1_e75e1cf0_be6c_481c_9776_18a3d373f35f =
        "Upgrade_CampFire1_e75e1cf0-be6c-481c-9776-18a3d373f35f";
    static constexpr auto Upgrade_CampFire2_5e7fea87_869f_4730_bbd5_c1850447d155 =
        "Upgrade_CampFire2_5e7fea87-869f-4730-bbd5-c1850447d155";
    // Carries the same id as `Upgrade_FoodMarket2_d98af8e0_e0e3_4537_adcd_745ecbc7fb2a` under
    // another name. `GetUpgradeKey` takes the name from the object, so an object called
    // FoodMarket2 leads to that key and not to this one.
    static constexpr auto Upgrade_FoodMarket_d98af8e0_e0e3_4537_adcd_745ecbc7fb2a =
        "Upgrade_FoodMarket_d98af8e0-e0e3-4537-adcd-745ecbc7fb2a";
    static constexpr auto Upgrade_FoodMarket1_0457ea60_ced0_428a_b1c7_53f456dfe424 =
        "Upgrade_FoodMarket1_0457ea60-ced0-428a-b1c7-53f456dfe424";
    static constexpr auto Upgrade_FoodMarket2_d98af8e0_e0e3_4537_adcd_745ecbc7fb2a =
        "Upgrade_FoodMarket2_d98af8e0-e0e3-4537-adcd-745ecbc7fb2a";
    static constexpr auto Upgrade_Lumbermill_cb7b6777_9322_43da_aa28_ee3fe57ea9f1 =
        "Upgrade_Lumbermill_cb7b6777-9322-43da-aa28-ee3fe57ea9f1";
    static constexpr auto Upgrade_Quarry_a763b6f2_5a6e_4360_9006_b7639f72e35f =
        "Upgrade_Quarry_a763b6f2-5a6e-4360-9006-b7639f72e35f";
    static constexpr auto Upgrade_Ship_fbe7c280_d243_448b_8ae6_289f1b7a6483 =
        "Upgrade_Ship_fbe7c280-d243-448b-8ae6-289f1b7a6483";
    static constexpr auto Upgrade_StoneMarket_6f22fc2e_7297_4333_8adf_c45d2d5828fe =
        "Upgrade_StoneMarket_6f22fc2e-7297-4333-8adf-c45d2d5828fe";
    static constexpr auto Upgrade_Tent_b8978558_c72a_4c91_ae19_fc51fdb86c73 =
        "Upgrade_Tent_b8978558-c72a-4c91-ae19-fc51fdb86c73";
    static constexpr auto Upgrade_Tower1_ee2e6906_61ab_4232_960a_26eb89d99b1a =
        "Upgrade_Tower1_ee2e6906-61ab-4232-960a-26eb89d99b1a";
    static constexpr auto Upgrade_Tower2_71f44623_5bb4_44f4_9f44_39d4bc6b086a =
        "Upgrade_Tower2_71f44623-5bb4-44f4-9f44-39d4bc6b086a";
    static constexpr auto Upgrade_Tower3_bdc18413_0627_4d42_a8db_4b5469567eb0 =
        "Upgrade_Tower3_bdc18413-0627-4d42-a8db-4b5469567eb0";
    static constexpr auto Upgrade_WoodMarket_4aa889c5_5e2c_40b1_b572_8441e514a3e8 =
        "Upgrade_WoodMarket_4aa889c5-5e2c-40b1-b572-8441e514a3e8";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_1_d8449a3a_42d3_401d_8d2d_dbc2f1a33898 =
        "Upgrade_WoodenWall_Bend_lvl1 1_d8449a3a-42d3-401d-8d2d-dbc2f1a33898";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_2_ed9995f0_b6ce_41f4_ada3_5000cad10223 =
        "Upgrade_WoodenWall_Bend_lvl1 2_ed9995f0-b6ce-41f4-ada3-5000cad10223";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_3_cd2f45f3_28ad_4e7f_a31e_888a08250ebb =
        "Upgrade_WoodenWall_Bend_lvl1 3_cd2f45f3-28ad-4e7f-a31e-888a08250ebb";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_4_2a9f0b69_424a_4d26_af10_aceeec0e958d =
        "Upgrade_WoodenWall_Bend_lvl1 4_2a9f0b69-424a-4d26-af10-aceeec0e958d";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_5_e2776dca_dd08_4ff7_9dac_c3b3c9d53525 =
        "Upgrade_WoodenWall_Bend_lvl1 5_e2776dca-dd08-4ff7-9dac-c3b3c9d53525";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_6_b3b2fce9_3cdf_4227_954b_0f5359b73164 =
        "Upgrade_WoodenWall_Bend_lvl1 6_b3b2fce9-3cdf-4227-954b-0f5359b73164";
    static constexpr auto Upgrade_WoodenWall_Bend_lvl1_7_a83b63be_ac3e_4189_8550_069dc114d6db =
        "Upgrade_WoodenWall_Bend_lvl1 7_a83b63be-ac3e-4189-8550-069dc114d6db";
};

}  // namespace buildings::GlobalBlackboardConstants
