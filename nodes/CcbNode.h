#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/CcbObject.h"
#include "nodes/CCBDynamicPropertiesLoader.h"
#include "nodes/TypeSafeNodeContainer.h"

// The layout binding of node class X: the loader that makes X for layouts (L reads its
// properties), its registration under X's layout class name (X::kLayoutClassName, or the
// name given for a framework class), and the outlets and selectors of a layout owner
// (CcbObject) for the layouts X itself reads.
template <typename X, typename L = CCBDynamicPropertiesLoader<engine::NodeLoader>>
class CcbNode : public CcbObject {
public:
    class Loader : public L {
    public:
        static Loader* create() { return engine::createAutoreleased<Loader>(); }
        engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return X::create(); }
    };

    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
        registerCcbNodeLoader(library, X::kLayoutClassName);
    }
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library, const char* className) {
        QX_ASSERT(library);
        if (!library) return;
        library->registerNodeLoader(className, Loader::create());
    }

protected:
    // X::create() of a class built and returned without init().
    static X* createDirect() { return engine::createAutoreleased<X>(); }
    // X::create() of a class whose init() decides: null when it fails.
    static X* createInitialised() { return engine::createInitialised<X>(); }
};
