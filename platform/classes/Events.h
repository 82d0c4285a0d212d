#pragma once
// The event types every class shares.

#include "platform/classes/Method.h"
#include "platform/classes/TypeInfo.h"

class TObject;

TTypeInfo EventTypeInfo(const char* name);

// Defines TypeInfoOf for an event type, named as the type.
#define PAVANE_EVENT_TYPE(Event)                      \
  const TTypeInfo& TypeInfoOf(Event*) {               \
    static const TTypeInfo t = EventTypeInfo(#Event); \
    return t;                                         \
  }

using TNotifyEvent = TEvent<TObject*>;
const TTypeInfo& TypeInfoOf(TNotifyEvent*);
