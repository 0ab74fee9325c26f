class Codec {
  static const _prefix = 'http://tiny.example/';
  static const _digits = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
  final List<String> _urls = []; // the k-th distinct address sits at index k
  final Map<String, int> _numberOf = {}; // a repeated address keeps its code

  String encode(String longUrl) {
    var n = _numberOf.putIfAbsent(longUrl, () {
      _urls.add(longUrl);
      return _urls.length - 1;
    });
    final digits = <String>[];
    do {
      digits.add(_digits[n % 62]);
      n ~/= 62;
    } while (n > 0);
    return _prefix + digits.reversed.join(); // the digits came out least significant first
  }

  String decode(String shortUrl) {
    var n = 0;
    for (final c in shortUrl.substring(_prefix.length).split('')) {
      n = n * 62 + _digits.indexOf(c);
    }
    return _urls[n];
  }
}
