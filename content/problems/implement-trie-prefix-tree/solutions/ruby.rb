class Trie
  # A node is a hash from letter to child node; the key :end marks the end of a stored word.
  def initialize
    @root = {}
  end

  def insert(word)
    node = word.each_char.reduce(@root) { |current, letter| current[letter] ||= {} }
    node[:end] = true
  end

  def search(word)
    node = find(word)
    !node.nil? && node.key?(:end)
  end

  def starts_with(prefix)
    !find(prefix).nil?
  end

  private

  # The node that text leads to, or nil when the path breaks off.
  def find(text)
    text.each_char.reduce(@root) do |node, letter|
      return nil unless node.key?(letter)

      node[letter]
    end
  end
end
