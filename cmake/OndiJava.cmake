# The JDK the bridges compile against and the Java stand-ins are built with. Pinned to 17:
# another JDK on the machine must not be picked up.
set(ONDI_JDK_HOME /usr/lib/jvm/java-17-openjdk-amd64 CACHE PATH "JDK 17 for jni.h, libjvm and javac")
set(JAVA_HOME ${ONDI_JDK_HOME})
set(ENV{JAVA_HOME} ${ONDI_JDK_HOME})
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
foreach(found IN ITEMS ${Java_JAVAC_EXECUTABLE} ${JAVA_JVM_LIBRARY} ${JAVA_INCLUDE_PATH})
  cmake_path(IS_PREFIX ONDI_JDK_HOME "${found}" NORMALIZE in_pinned_jdk)
  if(NOT in_pinned_jdk)
    message(FATAL_ERROR "${found} is not from the pinned JDK ${ONDI_JDK_HOME}; clear the cache")
  endif()
endforeach()
include(UseJava)
