class Codec
  PREFIX = 'http://tiny.example/'
  DIGITS = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'

  def initialize
    @urls = []      # the k-th distinct address sits at index k
    @number_of = {} # a repeated address keeps its code
  end

  # @param {String} long_url
  # @return {String}
  def encode(long_url)
    n = @number_of[long_url] ||= (@urls << long_url).size - 1
    digits = []
    loop do
      n, d = n.divmod(62)
      digits.unshift(DIGITS[d]) # the most significant digit ends up first
      break if n.zero?
    end
    PREFIX + digits.join
  end

  # @param {String} short_url
  # @return {String}
  def decode(short_url)
    n = short_url.delete_prefix(PREFIX).each_char.reduce(0) { |acc, c| acc * 62 + DIGITS.index(c) }
    @urls[n]
  end
end
