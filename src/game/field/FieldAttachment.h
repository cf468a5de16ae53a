// The interface of the things that hang on a platform besides its stone (ice, baskets):
// the platform moves them along with its stone and removes them when its links are cleared.
#pragma once
#include <cstdint>

class FieldAttachment {
 public:
  virtual ~FieldAttachment() = default;
  // Moves the attachment by whole cells (positive: right / down).
  virtual void MoveByCells(int32_t rows, int32_t columns) = 0;
  // Takes the attachment off the field; the owner deletes it.
  virtual void RemoveFromField() = 0;
};
