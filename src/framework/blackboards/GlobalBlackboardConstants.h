/*
 * Gives code one spelling for each variable name that it shares with data. The structs serve as
 * scopes and need no object, since their members are static constants. At run time only the text
 * counts: an accessor passes it whole to the blackboard's search, so underscores and blanks are
 * plain characters of the name. A constant whose text matches no variable still compiles; reading
 * it through `GetVariableValue` gives the default of the requested type, and `SetVariableValue`
 * adds a new variable.
 */
#pragma once

/// The variable names that scene data, graphs, the remote configuration and code share, blanks and
/// misspellings included. Those of stats and costs are in buildings/.
namespace framework::GlobalBlackboardConstants {

// Shares its name with the accessor in Accessors.h, so code that uses both qualifies this one, as
// in `GameConfigs::Instance().HasVariable(GlobalBlackboardConstants::GameConfigs::Persistent)`. A
// `using namespace` for the constants inside `framework` would make the short name ambiguous.
struct GameConfigs {
    static constexpr auto SceneNamingTemplate = "SceneNamingTemplate";
    static constexpr auto Persistent = "Persistent";
    static constexpr auto Player_MovementSpeed = "Player_MovementSpeed";
    static constexpr auto Player_DefaultInfluenceCooldown = "Player_DefaultInfluenceCooldown";
    static constexpr auto Player_InitialHealth = "Player_InitialHealth";
    static constexpr auto Player_AutoRegenerate = "Player_AutoRegenerate";
    static constexpr auto Soldiers_MeleeHealth = "Soldiers_MeleeHealth";
    static constexpr auto Consumption_Regular_Servant = "Consumption_Regular_Servant";
    static constexpr auto Consumption_Regular_Player = "Consumption_Regular_Player";
    static constexpr auto Consumption_RegenerationPerFood = "Consumption_RegenerationPerFood";
    static constexpr auto Consumption_RegenerationPeriod = "Consumption_RegenerationPeriod";
    static constexpr auto ResourcePouring_Speed = "ResourcePouring_Speed";
    static constexpr auto ResourcePouring_SlideToUiSpeed = "ResourcePouring_SlideToUiSpeed";
    static constexpr auto ResourcePouring_SlideType = "ResourcePouring_SlideType";
    static constexpr auto ResourcePouring_Tree_Count = "ResourcePouring_Tree_Count";
    static constexpr auto ResourcePouring_Rock_Count = "ResourcePouring_Rock_Count";
    static constexpr auto DayCycle_DayLength = "DayCycle_DayLength";
    static constexpr auto DayCycle_NightLengthAfterShowingDay = "DayCycle_NightLengthAfterShowingDay";
    static constexpr auto Regrow_TimeBetweenSteps_Tree = "Regrow_TimeBetweenSteps_Tree";
    static constexpr auto Regrow_TimeBetweenSteps_FoodBush = "Regrow_TimeBetweenSteps_FoodBush";
    // Read as a bool, this is false while the variable is missing, so a name that no longer
    // matches turns it off without an error.
    static constexpr auto ConstructWithResourcePouring = "ConstructWithResourcePouring";
    static constexpr auto MinEnemyWaveTimerDuration = "MinEnemyWaveTimerDuration";
};

// Read as a bool, a flag such as `PlayerDied` is false when it is missing, when its blackboard is
// not loaded and when false is stored. `HasVariable` is true only in the last of these cases.
struct TempVars {
    static constexpr auto PlayerDied = "PlayerDied";
    static constexpr auto ActiveBuilding = "ActiveBuilding";
    static constexpr auto AdditionalMovementSpeed = "AdditionalMovementSpeed";
    static constexpr auto HasFreeUpgrade = "HasFreeUpgrade";
    static constexpr auto GoldenToolTaken = "GoldenToolTaken";
    static constexpr auto CurrentMainCharacterMaterial = "CurrentMainCharacterMaterial";
    static constexpr auto LowPerformance = "LowPerformance";
    static constexpr auto CurrentEnemyWaveTimer = "CurrentEnemyWaveTimer";
    static constexpr auto ActiveEnemyWave = "ActiveEnemyWave";
};

// Read as an int, a missing `CurrentLevelIndex` or `Day` gives 0, the same as a stored 0. A write
// under a changed spelling adds a second variable and leaves the one with the old name as it was.
struct Persistents {
    static constexpr auto CurrentLevelIndex = "CurrentLevelIndex";
    static constexpr auto CurrentWorld = "CurrentWorld";
    static constexpr auto CurrentScore = "CurrentScore";
    static constexpr auto PlayedCutscene = "PlayedCutscene";
    static constexpr auto Day = "Day";
    static constexpr auto SaveDataVersion = "SaveDataVersion";
    static constexpr auto PlayedIntroduction = "PlayedIntroduction";
    static constexpr auto ClearedArea = "ClearedArea";
    static constexpr auto SecuredArea = "SecuredArea";
    static constexpr auto CompletedSmallIslands = "CompletedSmallIslands";
    static constexpr auto CollectedFoodForCoin = "CollectedFoodForCoin";
    static constexpr auto PassedBuildMarketText = "PassedBuildMarketText";
    static constexpr auto ProducedServant = "ProducedServant";
    static constexpr auto StartedFirstEnemyWaveTimer = "StartedFirstEnemyWaveTimer";
    static constexpr auto PassedFirstEnemyWave = "PassedFirstEnemyWave";
    static constexpr auto BuiltLumbermill = "BuiltLumbermill";
    static constexpr auto Settings_Quality = "Settings_Quality";
    static constexpr auto Settings_HapticsEnabled = "Settings_HapticsEnabled";
};

// A missing entry reads as the empty default of the type asked for instead of throwing, so a
// reader has to test a material or signal before using it.
struct AssetReferences {
    static constexpr auto OnBuildingUpgrade = "OnBuildingUpgrade";
    static constexpr auto OnToolSwing = "OnToolSwing";
    static constexpr auto GoldenPlayerMat = "GoldenPlayerMat";
    static constexpr auto DefaultPlayerMat = "DefaultPlayerMat";
    static constexpr auto GoldenToolMat = "GoldenToolMat";
    static constexpr auto DefaultToolMat = "DefaultToolMat";
    static constexpr auto InfluencerException = "InfluencerException";
    static constexpr auto Resource_Wood = "Resource_Wood";
    static constexpr auto Resource_Coin = "Resource_Coin";
    static constexpr auto Resource_Meat = "Resource_Meat";
    static constexpr auto Resource_Food = "Resource_Food";
};

struct SceneReferences {
    static constexpr auto MainPlayerCharacter = "MainPlayerCharacter";
    static constexpr auto PlayerCollider = "PlayerCollider";
    static constexpr auto Cutscene = "Cutscene";
    static constexpr auto Director = "Director";
    static constexpr auto PouredResourceCamera = "PouredResourceCamera";
    static constexpr auto ArrowCam = "ArrowCam";
    static constexpr auto CookButtonGlow = "CookButtonGlow";
    static constexpr auto WaypointCanvas = "WaypointCanvas";
};

struct Feedbacks {
    static constexpr auto PlayFeedbacksEvent = "PlayFeedbacksEvent";
    // Not one of the `Resource_` names in `AssetReferences`; the enclosing struct keeps so general
    // a name apart.
    static constexpr auto Resource = "Resource";
    static constexpr auto WaveWarning = "WaveWarning";
    static constexpr auto WaveComplete = "WaveComplete";
    static constexpr auto Die = "Die";
    static constexpr auto ToolEnabled = "ToolEnabled";
    static constexpr auto CompletedConstruction = "CompletedConstruction";
    static constexpr auto GainedResource = "GainedResource";
};

struct LocalConfigs {
    static constexpr auto ResourceToBeCollected_JumpPower = "ResourceToBeCollected_JumpPower";
    static constexpr auto ResourceToBeCollected_Radius = "ResourceToBeCollected_Radius";
    static constexpr auto ResourceToBeCollected_Duration = "ResourceToBeCollected_Duration";
    static constexpr auto ResourceToBeCollected_Ease = "ResourceToBeCollected_Ease";
    static constexpr auto ResourceToBeCollected_SpeedToCharacter = "ResourceToBeCollected_SpeedToCharacter";
};

struct GameState {
    // So short a name is enough because a lookup stays within one blackboard: "GameState/Current"
    // splits into the blackboard "GameState" and the variable "Current".
    static constexpr auto Current = "Current";
};

// The prefixes `HunterAnimal_` and `HuntAnimal_` differ by two letters and name separate values,
// so swapping them reads another variable or a missing one.
struct Animals {
    static constexpr auto WanderSpeed = "WanderSpeed";
    static constexpr auto MinLazyTime = "MinLazyTime";
    static constexpr auto MaxLazyTime = "MaxLazyTime";
    static constexpr auto HunterAnimal_ChaseSpeed = "HunterAnimal_ChaseSpeed";
    static constexpr auto MaxDistanceFromInitialPosition = "MaxDistanceFromInitialPosition";
    // An identifier cannot hold a blank, so the constant has an underscore where the text has a
    // blank. Correcting the text here alone would break the match with the data, and the distance,
    // read as a float, would be 0.
    static constexpr auto WanderOrReturn_Awarness_Distance = "WanderOrReturn_Awarness Distance";
    static constexpr auto HunterAnimal_Chase_AwarenessDistance = "HunterAnimal_Chase_AwarenessDistance";
    static constexpr auto HunterAnimal_Chase_MaxSeeDistance = "HunterAnimal_Chase_MaxSeeDistance";
    static constexpr auto HuntAnimal_FleeSpeed = "HuntAnimal_FleeSpeed";
    static constexpr auto HuntAnimal_Awarness_Distance = "HuntAnimal_Awarness Distance";
    // A binding keeps the blank: "Animals/HuntAnimal_Max Distance" is split at its first slash,
    // which leaves "HuntAnimal_Max Distance" as the variable.
    static constexpr auto HuntAnimal_Max_Distance = "HuntAnimal_Max Distance";
    static constexpr auto HuntAnimal_Fled_Distance = "HuntAnimal_Fled Distance";
    static constexpr auto HuntAnimal_Look_Ahead = "HuntAnimal_Look Ahead";
    static constexpr auto HuntAnimal_Flee_ViewAngle = "HuntAnimal_Flee_ViewAngle";
};

struct GoldenToolConfigs {
    static constexpr auto AnimationSpeedBoostDuration = "AnimationSpeedBoostDuration";
    static constexpr auto DefaultInfluencerCooldownMultiplier = "DefaultInfluencerCooldownMultiplier";
    // Read as a float, a missing multiplier is 0 and not 1: a speed of 1.5 times it becomes 0
    // instead of staying 1.5.
    static constexpr auto AnimationSpeedMultiplier = "AnimationSpeedMultiplier";
    static constexpr auto Haste_AdditionalMovementSpeed = "Haste_AdditionalMovementSpeed";
    static constexpr auto Haste_Duration = "Haste_Duration";
    static constexpr auto Chance_Axe = "Chance_Axe";
    static constexpr auto Chance_Hammer = "Chance_Hammer";
    static constexpr auto Chance_Haste = "Chance_Haste";
    static constexpr auto Chance_Pickaxe = "Chance_Pickaxe";
    static constexpr auto LifetimeBeforeTriggered = "LifetimeBeforeTriggered";
};

struct Joystick {
    static constexpr auto CurrentJoystick = "CurrentJoystick";
};

}  // namespace framework::GlobalBlackboardConstants
