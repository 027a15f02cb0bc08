/*
 * Names the kinds of promotion; PromotionData::getType yields only IMAGE or SLIDE.
 */
#pragma once

namespace dw::Quellan {

enum class PromotionType { IMAGE = 0, SLIDE = 1, VIDEO = 2, PLAYABLE = 3, BADGE = 4 };

}  // namespace dw::Quellan
