namespace shelter::test {}
