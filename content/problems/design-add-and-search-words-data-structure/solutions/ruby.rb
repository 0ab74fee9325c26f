class WordDictionary
  # A node is a hash from letter to child node; the key :end marks the end of an added word.
  def initialize
    @root = {}
  end

  def add_word(word)
    node = word.each_char.reduce(@root) { |current, letter| current[letter] ||= {} }
    node[:end] = true
  end

  def search(word)
    matches?(@root, word, 0)
  end

  private

  def matches?(node, word, i)
    return node.key?(:end) if i == word.length

    if word[i] == "."
      # A dot may stand for any letter the trie has here; one matching branch is enough.
      node.any? { |letter, child| letter != :end && matches?(child, word, i + 1) }
    else
      child = node[word[i]]
      !child.nil? && matches?(child, word, i + 1)
    end
  end
end
