// Extra-slot sprite type dispatch, entered by JSL from the extra-slot pass
// with A = the slot's type word: A = X = 4 x type (bits shifted out are
// lost, so a type of $4000 and above wraps; carry = bit 14 of the type), then
// the jump through SpriteTypeTable ($BF:8177, four bytes a type; the read
// wraps inside bank $BF). The main routine runs in the pass's frame and
// returns straight to the pass. The 108 main routines of the table are the
// same known targets as the main-slot twin CODE_BF808A's, in the same order;
// any other word runs in the interpreter with site $BF:8174.
// extent: $BF:8171-$8176, the routine's stated addresses
// stated at: $BF:8171 ASL
// stated at: $BF:8173 TAX
// stated at: $BF:8174 JMP
//
// precision: instruction
//
//   $BF:8171  0A           ASL A
//   $BF:8172  0A           ASL A
//   $BF:8173  AA           TAX
//   $BF:8174  7C 77 81     JMP ($8177,X)
//                          // targets QVR1_NorSpr00_None_Main QVR1_NorSpr01_BurlySimia_Main
//                          // targets QVR1_NorSpr02_PipSimia_Main QVR1_NorSpr03_FreeMovementDebugEnemy_Main
//                          // targets QVR1_NorSpr04_UnknownSprite_Main QVR1_NorSpr05_Grunter_Main
//                          // targets QVR1_NorSpr06_Helmback_Main QVR1_NorSpr07_PipsHat_Main
//                          // targets QVR1_NorSpr08_UnknownSprite_Main QVR1_NorSpr09_Hornback_Main
//                          // targets QVR1_NorSpr0D_Lanternbird_Main QVR1_NorSpr0E_NutThrowingBaldwing_Main
//                          // targets QVR1_NorSpr0F_SmokePuff_Main QVR1_NorSpr10_BaldwingNut_Main
//                          // targets QVR1_NorSpr11_UnknownSprite_Main QVR1_NorSpr12_UnknownSprite_Main
//                          // targets QVR1_NorSpr13_UnknownSprite_Main QVR1_NorSpr14_BreakableWall_Main
//                          // targets QVR1_NorSpr15_BananaBunch_Main QVR1_NorSpr16_SimiaLetter_Main
//                          // targets QVR1_NorSpr17_BurstEffect_Main QVR1_NorSpr18_AnimalBuddyBox_Main
//                          // targets QVR1_NorSpr19_Stingfly_Main QVR1_NorSpr1A_Snapjaw_Main
//                          // targets QVR1_NorSpr1B_HalfTire_Main QVR1_NorSpr1D_RollingTire_Main
//                          // targets QVR1_NorSpr20_Spikewheel_Main QVR1_NorSpr21_UnknownSprite_Main
//                          // targets QVR1_NorSpr22_SteelKeg_Main QVR1_NorSpr25_OilDrum_Main
//                          // targets QVR1_NorSpr28_OilFire_Main QVR1_NorSpr29_Coilsnake_Main
//                          // targets QVR1_NorSpr2A_BarrelPiece_Main QVR1_NorSpr2B_QVBarrelLetters_Main
//                          // targets QVR1_NorSpr2C_ItemCache_Main QVR1_NorSpr2D_UnknownSprite_Main
//                          // targets QVR1_NorSpr2E_FlyingRock_Main QVR1_NorSpr2F_Rollshell_Main
//                          // targets QVR1_NorSpr30_VerticalRope_Main QVR1_NorSpr31_SwingingRope_Main
//                          // targets QVR1_NorSpr32_Explosion_Main QVR1_NorSpr33_UnknownSprite_Main
//                          // targets QVR1_NorSpr34_LifeBalloon_Main QVR1_NorSpr35_ExplosionSpawner_Main
//                          // targets QVR1_NorSpr36_SnowflakeSpawner_Main QVR1_NorSpr38_BarrelCannon_Main
//                          // targets QVR1_NorSpr39_SpritePlatform_Main QVR1_NorSpr3A_UnknownSprite_Main
//                          // targets QVR1_NorSpr3B_SmallSmokePuff_Main QVR1_NorSpr3C_Sparkle_Main
//                          // targets QVR1_NorSpr3D_ElevatorLift_Main QVR1_NorSpr3E_Snowflake_Main
//                          // targets QVR1_NorSpr3F_FishInQVHousePicture_Main
//                          // targets QVR1_NorSpr40_UnknownSprite_Main QVR1_NorSpr41_UnknownSprite_Main
//                          // targets QVR1_NorSpr42_Bananas_Main QVR1_NorSpr43_Butterfly_Main
//                          // targets QVR1_NorSpr44_UnknownSprite_Main QVR1_NorSpr45_AnimalBuddyToken_Main
//                          // targets QVR1_NorSpr46_BlueBruiser_Main QVR1_NorSpr48_ElevatorLiftSpawner_Main
//                          // targets QVR1_NorSpr49_UnknownSprite_Main QVR1_NorSpr4A_CheckpointBarrel_Main
//                          // targets QVR1_NorSpr4B_MiniBaldwing_Main QVR1_NorSpr4C_EnemySpawnBarrel_Main
//                          // targets QVR1_NorSpr4D_Toothrat_Main QVR1_NorSpr4E_LightningBolt_Main
//                          // targets QVR1_NorSpr4F_FlyingBaldwing_Main QVR1_NorSpr50_TossmonkSimia_Main
//                          // targets QVR1_NorSpr51_Minecart_Main QVR1_NorSpr52_MinecartSparks_Main
//                          // targets QVR1_NorSpr53_Finbiter_Main QVR1_NorSpr54_FinbiterJr_Main
//                          // targets QVR1_NorSpr55_Nipfish_Main QVR1_NorSpr56_Wobblejel_Main
//                          // targets QVR1_NorSpr57_Eightarm_Main QVR1_NorSpr58_LineGuidePlatform_Main
//                          // targets QVR1_NorSpr59_UnknownSprite_Main QVR1_NorSpr5A_CeilingLight_Main
//                          // targets QVR1_NorSpr5C_FuelCan_Main QVR1_NorSpr5D_CameraObject_Main
//                          // targets QVR1_NorSpr5E_RevealedItem_Main QVR1_NorSpr5F_UnknownSprite_Main
//                          // targets QVR1_NorSpr60_UnknownSprite_Main QVR1_NorSpr61_Shellspit_Main
//                          // targets QVR1_NorSpr62_ShellspitPearl_Main QVR1_NorSpr63_LightSwitchBarrel_Main
//                          // targets QVR1_NorSpr64_LightGimmickController_Main
//                          // targets QVR1_NorSpr65_CheckpointStarSpawner_Main QVR1_NorSpr66_PipsStars_Main
//                          // targets QVR1_NorSpr67_CheckpointStars_Main QVR1_NorSpr68_Boulderback_Main
//                          // targets QVR1_NorSpr69_LivesCounterHUD_Main QVR1_NorSpr6A_ExitDoor_Main
//                          // targets QVR1_NorSpr6B_UnderwaterExitDoor_Main
//                          // targets QVR1_NorSpr6C_MinigameController_Main QVR1_NorSpr6D_MinigameBarrel_Main
//                          // targets QVR1_NorSpr6E_MinigameItemDisplay_Main QVR1_NorSpr6F_UnknownSprite_Main
//                          // targets QVR1_NorSpr70_CurrentWorldBoss_Main
//                          // targets QVR1_NorSpr71_MillstoneToothrat_Main QVR1_NorSpr72_Timer_Main
//                          // targets QVR1_NorSpr73_Sign_Main QVR1_NorSpr74_GiantBanana_Main
//                          // targets QVR1_NorSpr75_UnknownSprite_Main
//                          // targets QVR1_NorSpr76_LargeAnimalBuddyToken_Main
//                          // targets QVR1_NorSpr77_CreditsController_Main QVR1_NorSpr78_GreyBruiser_Main
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8171_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8171_M0X0", 0xBF8171);

    KIT_BLOCK(0xBF8171, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0x7C}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8171  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:8172  ASL A
    kit_tax16(cpu);                                                      // $BF:8173  TAX
    KIT_JMP_TABLE(0xBF8174, 0x8177, lbl::QVR1_NorSpr00_None_Main, lbl::QVR1_NorSpr01_BurlySimia_Main, lbl::QVR1_NorSpr02_PipSimia_Main, lbl::QVR1_NorSpr03_FreeMovementDebugEnemy_Main, lbl::QVR1_NorSpr04_UnknownSprite_Main, lbl::QVR1_NorSpr05_Grunter_Main, lbl::QVR1_NorSpr06_Helmback_Main, lbl::QVR1_NorSpr07_PipsHat_Main, lbl::QVR1_NorSpr08_UnknownSprite_Main, lbl::QVR1_NorSpr09_Hornback_Main, lbl::QVR1_NorSpr0D_Lanternbird_Main, lbl::QVR1_NorSpr0E_NutThrowingBaldwing_Main, lbl::QVR1_NorSpr0F_SmokePuff_Main, lbl::QVR1_NorSpr10_BaldwingNut_Main, lbl::QVR1_NorSpr11_UnknownSprite_Main, lbl::QVR1_NorSpr12_UnknownSprite_Main, lbl::QVR1_NorSpr13_UnknownSprite_Main, lbl::QVR1_NorSpr14_BreakableWall_Main, lbl::QVR1_NorSpr15_BananaBunch_Main, lbl::QVR1_NorSpr16_SimiaLetter_Main, lbl::QVR1_NorSpr17_BurstEffect_Main, lbl::QVR1_NorSpr18_AnimalBuddyBox_Main, lbl::QVR1_NorSpr19_Stingfly_Main, lbl::QVR1_NorSpr1A_Snapjaw_Main, lbl::QVR1_NorSpr1B_HalfTire_Main, lbl::QVR1_NorSpr1D_RollingTire_Main, lbl::QVR1_NorSpr20_Spikewheel_Main, lbl::QVR1_NorSpr21_UnknownSprite_Main, lbl::QVR1_NorSpr22_SteelKeg_Main, lbl::QVR1_NorSpr25_OilDrum_Main, lbl::QVR1_NorSpr28_OilFire_Main, lbl::QVR1_NorSpr29_Coilsnake_Main, lbl::QVR1_NorSpr2A_BarrelPiece_Main, lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, lbl::QVR1_NorSpr2C_ItemCache_Main, lbl::QVR1_NorSpr2D_UnknownSprite_Main, lbl::QVR1_NorSpr2E_FlyingRock_Main, lbl::QVR1_NorSpr2F_Rollshell_Main, lbl::QVR1_NorSpr30_VerticalRope_Main, lbl::QVR1_NorSpr31_SwingingRope_Main, lbl::QVR1_NorSpr32_Explosion_Main, lbl::QVR1_NorSpr33_UnknownSprite_Main, lbl::QVR1_NorSpr34_LifeBalloon_Main, lbl::QVR1_NorSpr35_ExplosionSpawner_Main, lbl::QVR1_NorSpr36_SnowflakeSpawner_Main, lbl::QVR1_NorSpr38_BarrelCannon_Main, lbl::QVR1_NorSpr39_SpritePlatform_Main, lbl::QVR1_NorSpr3A_UnknownSprite_Main, lbl::QVR1_NorSpr3B_SmallSmokePuff_Main, lbl::QVR1_NorSpr3C_Sparkle_Main, lbl::QVR1_NorSpr3D_ElevatorLift_Main, lbl::QVR1_NorSpr3E_Snowflake_Main, lbl::QVR1_NorSpr3F_FishInQVHousePicture_Main, lbl::QVR1_NorSpr40_UnknownSprite_Main, lbl::QVR1_NorSpr41_UnknownSprite_Main, lbl::QVR1_NorSpr42_Bananas_Main, lbl::QVR1_NorSpr43_Butterfly_Main, lbl::QVR1_NorSpr44_UnknownSprite_Main, lbl::QVR1_NorSpr45_AnimalBuddyToken_Main, lbl::QVR1_NorSpr46_BlueBruiser_Main, lbl::QVR1_NorSpr48_ElevatorLiftSpawner_Main, lbl::QVR1_NorSpr49_UnknownSprite_Main, lbl::QVR1_NorSpr4A_CheckpointBarrel_Main, lbl::QVR1_NorSpr4B_MiniBaldwing_Main, lbl::QVR1_NorSpr4C_EnemySpawnBarrel_Main, lbl::QVR1_NorSpr4D_Toothrat_Main, lbl::QVR1_NorSpr4E_LightningBolt_Main, lbl::QVR1_NorSpr4F_FlyingBaldwing_Main, lbl::QVR1_NorSpr50_TossmonkSimia_Main, lbl::QVR1_NorSpr51_Minecart_Main, lbl::QVR1_NorSpr52_MinecartSparks_Main, lbl::QVR1_NorSpr53_Finbiter_Main, lbl::QVR1_NorSpr54_FinbiterJr_Main, lbl::QVR1_NorSpr55_Nipfish_Main, lbl::QVR1_NorSpr56_Wobblejel_Main, lbl::QVR1_NorSpr57_Eightarm_Main, lbl::QVR1_NorSpr58_LineGuidePlatform_Main, lbl::QVR1_NorSpr59_UnknownSprite_Main, lbl::QVR1_NorSpr5A_CeilingLight_Main, lbl::QVR1_NorSpr5C_FuelCan_Main, lbl::QVR1_NorSpr5D_CameraObject_Main, lbl::QVR1_NorSpr5E_RevealedItem_Main, lbl::QVR1_NorSpr5F_UnknownSprite_Main, lbl::QVR1_NorSpr60_UnknownSprite_Main, lbl::QVR1_NorSpr61_Shellspit_Main, lbl::QVR1_NorSpr62_ShellspitPearl_Main, lbl::QVR1_NorSpr63_LightSwitchBarrel_Main, lbl::QVR1_NorSpr64_LightGimmickController_Main, lbl::QVR1_NorSpr65_CheckpointStarSpawner_Main, lbl::QVR1_NorSpr66_PipsStars_Main, lbl::QVR1_NorSpr67_CheckpointStars_Main, lbl::QVR1_NorSpr68_Boulderback_Main, lbl::QVR1_NorSpr69_LivesCounterHUD_Main, lbl::QVR1_NorSpr6A_ExitDoor_Main, lbl::QVR1_NorSpr6B_UnderwaterExitDoor_Main, lbl::QVR1_NorSpr6C_MinigameController_Main, lbl::QVR1_NorSpr6D_MinigameBarrel_Main, lbl::QVR1_NorSpr6E_MinigameItemDisplay_Main, lbl::QVR1_NorSpr6F_UnknownSprite_Main, lbl::QVR1_NorSpr70_CurrentWorldBoss_Main, lbl::QVR1_NorSpr71_MillstoneToothrat_Main, lbl::QVR1_NorSpr72_Timer_Main, lbl::QVR1_NorSpr73_Sign_Main, lbl::QVR1_NorSpr74_GiantBanana_Main, lbl::QVR1_NorSpr75_UnknownSprite_Main, lbl::QVR1_NorSpr76_LargeAnimalBuddyToken_Main, lbl::QVR1_NorSpr77_CreditsController_Main, lbl::QVR1_NorSpr78_GreyBruiser_Main); // $BF:8174  JMP ($8177,X)
}
