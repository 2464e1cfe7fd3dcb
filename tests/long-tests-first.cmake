# Read by ctest after the test program's own list. ctest starts the tests of the highest COST
# first; these take the longest (seconds under the slowest stage: sanitizers, qemu), and started
# last they would each run on alone while the other processors wait. Only the order changes; a
# name another build does not have is passed over.
set_tests_properties(AxisCulling.SameAsThePlainLoopOnRandomAxes PROPERTIES COST 60)
set_tests_properties(DoubleText.ShortestTextIsTheStandardOnesEverywhere PROPERTIES COST 60)
set_tests_properties(TransformWindowTest.TenThousandEditsLeaveNoHeapGrowthAndTheLastPicture
  PROPERTIES COST 55)
set_tests_properties(ExportTool.AnimatesTheMotionFrameByFrameAndEndsOnThePicture
  PROPERTIES COST 45)
set_tests_properties(LineDifferential.HundredThousandRandomLinesMatchTheUnclippedWalk
  LongRun.TenThousandPressesSettleAfterTheSecond PROPERTIES COST 20)
set_tests_properties(TransformWindowTest.UndoTakesBackWholeEditsAndTheFieldsFollow
  MotionFrames.StartOnTheTriangleEndOnThePressAndKeepOneWindow PROPERTIES COST 10)
