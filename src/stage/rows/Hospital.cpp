// 9 HOSPITAL: The nurse dog's patients never recover: they are dolls, left by
// a cured child so that it would have someone to look after.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Slot 2 in the parts with the protagonist, slot 1 in AFTER, where the dolls take 2 to 4.
constexpr std::string_view kDog = "犬";

} // namespace

// END swaps the dog's clip around animation 1: the slot hides at the start, then is bound to
// _robo_2 at the end, with _obj1 appearing beside it.
std::vector<StagePartData> hospital() {
    using namespace step;
    // In AFTER the dolls do not arrive in slot order: slot 3 appears at the end of animation 2,
    // slot 2 at the end of 4 and slot 4 at the end of 5. Slot 3 also changes clip in animation 3,
    // so it has four clips to the others' three and its suffix runs one ahead: the middle of 6
    // shows robo_2_2, robo_3_3 and robo_4_2 together. The same step turns the dog from 0 to 90 and
    // moves its y from 70 to 50, which set-up writes beforehand. The middle of 9 hides all three
    // dolls and shows mc_1 and mc_2, while mc_4 stays on from 6.
    return {
        {.className = "STAGE_HOSPITAL_1",
         .clip = "hospital_part_1",
         .names = {{1, kHero}, {2, kDog}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HOSPITAL_2",
         .clip = "hospital_part_2",
         .names = {{1, kHero}, {2, kDog}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HOSPITAL_3",
         .clip = "hospital_part_3",
         .names = {{1, kHero}, {2, kDog}},
         .targets = {1, 2, 3},
         .robos = {1, 2}},
        {.className = "STAGE_HOSPITAL_END",
         .clip = "hospital_part_end",
         .names = {{1, kHero}, {2, kDog}},
         .robos = {1},

         .setUp = {toSlot(2, "_robo_1"), hide("_robo_2"), hide("_obj1")},
         .watches = {{1, kStart, {hideSlot(2)}},
                     {1, kEnd, {toSlotShown(2, "_robo_2"), hide("_robo_1"), show("_obj1")}}}},
        // The dolls arrive one by one, are tucked in beside the dog, and sleep.
        {.className = "STAGE_HOSPITAL_AFTER",
         .clip = "hospital_part_after",
         .names = {{1, kDog}, {2, "髪の長い人形"}, {3, "三つ編みの人形"}, {4, "髪の短い人形"}},
         .robos = {1},

         .setUp = {slotRotation(1, 0), slotY(1, 70), hide("robo_2_1"), hide("robo_2_2"), hide("robo_2_3"),
                   hide("robo_3_1"), hide("robo_3_2"), hide("robo_3_3"), hide("robo_3_4"), hide("robo_4_1"),
                   hide("robo_4_2"), hide("robo_4_3"), hide("mc_1"), hide("mc_2"), hide("mc_3"),
                   hide("mc_4")},
         .watches = {{1, kEnd},
                     {2, kSeStart, {playSE("SE_FUTON")}},
                     {2, kSeEnd, {stopSE("SE_FUTON")}},
                     {2, kEnd, {toSlotShown(3, "robo_3_1")}},
                     {3, kStart, {hide("robo_3_1")}},
                     {3, kEnd, {toSlotShown(3, "robo_3_2")}},
                     {4, kEnd, {toSlotShown(2, "robo_2_1")}},
                     {5, kEnd, {toSlotShown(4, "robo_4_1")}},
                     {6,
                      kMid,
                      {hide("robo_2_1"), hide("robo_3_2"), hide("robo_4_1"), slotRotation(1, 90),
                       slotY(1, 50), toSlotShown(2, "robo_2_2"), toSlotShown(3, "robo_3_3"),
                       toSlotShown(4, "robo_4_2"), show("mc_4")}},
                     {6, kEnd},
                     {7,
                      kMid,
                      {show("mc_3"), hide("robo_2_2"), hide("robo_3_3"), hide("robo_4_2"),
                       toSlotShown(2, "robo_2_3"), toSlotShown(3, "robo_3_4"), toSlotShown(4, "robo_4_3")}},
                     {7, kEnd},
                     {8, kStart, {hideAnim(7)}},
                     {8, kMid, {hide("mc_3")}},
                     {8, kEnd},
                     {9,
                      kMid,
                      {hide("robo_2_3"), hide("robo_3_4"), hide("robo_4_3"), show("mc_1"), show("mc_2")}},
                     {9, kEnd}}},
    };
}

} // namespace tovemarsh::rows
