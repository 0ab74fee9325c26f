class StockSpanner {
  // (price, span) blocks, prices strictly falling toward the top
  final List<(int, int)> _blocks = [];

  int next(int price) {
    var span = 1;
    // Every block priced at most `price` is hidden behind today from now on.
    while (_blocks.isNotEmpty && _blocks.last.$1 <= price) {
      span += _blocks.removeLast().$2;
    }
    _blocks.add((price, span));
    return span;
  }
}
